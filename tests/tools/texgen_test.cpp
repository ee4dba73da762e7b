#include "tools/texgen/textures.h"
#include "tools/texgen/tile_noise.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using tools::texgen::Rgb;
using tools::texgen::Tile;

TEST(Texgen, NoiseRepeatsEveryPeriodInEveryOctave) {
    const tools::texgen::TileNoise noise(9, 4, 8);
    for (float x = 0; x < 4; x += 0.37f) {
        for (float y = 0; y < 8; y += 0.61f) {
            EXPECT_NEAR(noise.At(x, y), noise.At(x + 4, y - 8), 1e-5f);
            EXPECT_NEAR(noise.Fbm(x, y, 4), noise.Fbm(x - 4, y + 16, 4), 1e-5f);
        }
    }
}

float Difference(const Rgb& a, const Rgb& b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// The mean difference between column x and x + 1, wrapping.
float ColumnStep(const Tile& tile, int x) {
    float sum = 0;
    for (int y = 0; y < tile.size; ++y) {
        const size_t row = static_cast<size_t>(y) * static_cast<size_t>(tile.size);
        sum += Difference(tile.pixels[row + static_cast<size_t>(x)],
                          tile.pixels[row + static_cast<size_t>((x + 1) % tile.size)]);
    }
    return sum / static_cast<float>(tile.size);
}

// The planks run along x with their grain: laid end to end, the tiles show no seam, the step
// from the last column to the first no bigger than nine in ten steps inside (the rest are the
// butt joints).
TEST(Texgen, WoodTilesLieEndToEndWithoutASeam) {
    const Tile wood = tools::texgen::Wood(512, 5);
    std::vector<float> inside;
    for (int x = 0; x + 1 < wood.size; ++x)
        inside.push_back(ColumnStep(wood, x));
    std::sort(inside.begin(), inside.end());
    EXPECT_LE(ColumnStep(wood, wood.size - 1), inside[inside.size() * 9 / 10]);
}

}  // namespace
