#pragma once
// The surfaces of the game's studio set, as square tiles that repeat without a seam: the
// table's wooden planks and the painted brick of the back wall. Each is a pure function of its
// seed.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tools::texgen {

struct Rgb {
    float r = 0, g = 0, b = 0;
};

struct Tile {
    int size;                 // width = height, pixels
    std::vector<Rgb> pixels;  // rows from the top

    Rgb& At(int x, int y) { return pixels[static_cast<size_t>(y * size + x)]; }
    // Opaque RGBA8, rows from the top.
    std::vector<uint8_t> ToRgba8() const;
};

// Four planks running along x, each with its grain, its own tone and one butt joint; dark
// grooves between them.
Tile Wood(int size, uint64_t seed);
// Eight courses of four bricks in running bond, painted over (near white, so a material colour
// tints it), mortar joints sunk in shadow.
Tile BrickWall(int size, uint64_t seed);

}  // namespace tools::texgen
