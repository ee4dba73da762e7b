// sfxgen: writes the game's sound effects to DIR/<name>.wav. Usage: sfxgen DIR

#include <cstdio>
#include <string>

#include "tools/common/png_file.h"
#include "tools/sfxgen/sounds.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: sfxgen DIR\n");
        return 2;
    }
    using namespace tools::sfxgen;
    struct Effect {
        const char* name;
        Samples samples;
    };
    // The seeds are fixed, so repeated runs draw the same noise; a new seed changes that effect's
    // file.
    const Effect effects[] = {
        {"bat", Bat(41)},     {"canvas_splash", CanvasSplash(42)}, {"miss_splash", MissSplash(43)},
        {"click", Click(44)}, {"star_chime", StarChime(45)},       {"combo_break", ComboBreak(46)},
    };
    bool ok = true;
    for (const Effect& effect : effects) {
        // The write stands before "&& ok", so one failure does not skip the remaining files.
        ok = tools::WriteFile(std::string(argv[1]) + "/" + effect.name + ".wav",
                              EncodeWav(effect.samples)) &&
             ok;
    }
    // Exit code 1 means a write failed; 2 means wrong arguments.
    return ok ? 0 : 1;
}
