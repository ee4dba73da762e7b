// icongen: writes the desktop icon at every installed size, DIR/NxN/apps/tidemark.png.
// Usage: icongen DIR

#include <cstdio>
#include <string>

#include "tools/common/png_file.h"
#include "tools/icongen/icon.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: icongen DIR\n");
        return 2;
    }
    bool ok = true;
    for (int size : tools::icongen::kSizes) {
        const std::string side = std::to_string(size);
        std::string path = argv[1];
        path += "/" + side;
        path += "x" + side;
        path += "/apps/tidemark.png";
        // The write stands to the left of && so it runs even after an earlier size has failed.
        // With ok first, one failure would skip the remaining sizes; this way it just turns the
        // exit code to 1.
        ok = tools::WriteFile(path, tools::EncodePng(size, size, tools::icongen::DrawIcon(size))) &&
             ok;
    }
    return ok ? 0 : 1;
}
