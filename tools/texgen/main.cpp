// texgen: writes the studio set's surface tiles to DIR/<name>.png. Usage: texgen DIR

#include <cstdio>
#include <string>

#include "tools/common/png_file.h"
#include "tools/texgen/textures.h"

namespace {

// The wall's tile is drawn at about its own size (no mipmaps); the wood is seen from near to far.
constexpr int kWoodSize = 512;
constexpr int kBrickSize = 256;

bool Write(const std::string& dir, const char* name, const tools::texgen::Tile& tile) {
    return tools::WriteFile(dir + "/" + name + ".png",
                            tools::EncodePng(tile.size, tile.size, tile.ToRgba8()));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: texgen DIR\n");
        return 2;
    }
    using namespace tools::texgen;
    bool ok = Write(argv[1], "wood", Wood(kWoodSize, 31));
    ok = Write(argv[1], "brick_wall", BrickWall(kBrickSize, 32)) && ok;
    return ok ? 0 : 1;
}
