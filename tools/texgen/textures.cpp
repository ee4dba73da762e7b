/*
 * Paints the wood and brick tiles pixel by pixel, from layout arithmetic for the boards and bricks
 * and from periodic noise for the grain and stains. Both painters first draw their noise seeds and
 * then the per-board or per-brick values from one Rng, so the order of those draws fixes the look
 * of a seed. Colours stay unclamped floats until Tile::ToRgba8 converts them. Seamless repetition
 * needs layout and noise alike to wrap at the tile size.
 */
#include "tools/texgen/textures.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "tools/common/rng.h"
#include "tools/texgen/tile_noise.h"

namespace tools::texgen {
namespace {

constexpr float kPi = 3.14159265f;

Rgb Mix(Rgb a, Rgb b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
Rgb Scale(Rgb c, float f) {
    return {c.r * f, c.g * f, c.b * f};
}

// Clamps first because tones and highlights can push a channel past 1, which would not fit in a
// byte.
uint8_t Byte(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

// Lattice cells of `cell` pixels across a tile of `size`: the period that makes noise repeat.
int Period(int size, int cell) {
    // A cell that does not divide the tile would leave a partial cell at the edge and so a visible
    // seam. This makes Wood need a multiple of 256 and BrickWall a multiple of 128.
    assert(size % cell == 0 && "noise cells must divide the tile");
    return size / cell;
}

}  // namespace

std::vector<uint8_t> Tile::ToRgba8() const {
    std::vector<uint8_t> out;
    out.reserve(pixels.size() * 4);
    for (const Rgb& p : pixels)
        out.insert(out.end(), {Byte(p.r), Byte(p.g), Byte(p.b), 255});
    return out;
}

Tile Wood(int size, uint64_t seed) {
    constexpr int kPlanks = 4;
    const int plank = size / kPlanks;
    Rng rng(seed);
    const TileNoise warp(rng.Next(), Period(size, 256), Period(size, 64));
    // Cells 64 pixels long and 2 high stretch the noise along the board, which makes it read as
    // fibres. The divisors in the Fbm calls below must match the cell sizes given here.
    const TileNoise fibre(rng.Next(), Period(size, 64), Period(size, 2));
    const TileNoise streak(rng.Next(), Period(size, 128), Period(size, 8));
    const Rgb early{0.66f, 0.46f, 0.29f}, late{0.43f, 0.27f, 0.15f};
    // One board per plank and tile, butted to its own next copy at `joint`: where the tile
    // wraps, the board simply goes on.
    struct Board {
        float tone, rings, offset;
        int joint;
    };
    std::vector<Board> boards;
    boards.reserve(kPlanks);
    for (int p = 0; p < kPlanks; ++p) {
        boards.push_back({static_cast<float>(rng.Range(0.82, 1.08)),
                          static_cast<float>(rng.Range(5.0, 9.0)),
                          static_cast<float>(rng.Range(0, 10)), rng.Below(size)});
    }
    Tile tile{size, std::vector<Rgb>(static_cast<size_t>(size) * static_cast<size_t>(size))};
    for (int y = 0; y < size; ++y) {
        const int p = y / plank;
        const float across = static_cast<float>(y % plank) / static_cast<float>(plank);
        const Board& board = boards[static_cast<size_t>(p)];
        for (int x = 0; x < size; ++x) {
            // Across the joint the grain's warp jumps from one end of its period to the other.
            const int along = (x - board.joint + size) % size;
            const float fx = static_cast<float>(along), fy = static_cast<float>(y);
            const float ring =
                across * board.rings + board.offset + 0.7f * warp.Fbm(fx / 256, fy / 64, 3);
            const float grain = 0.5f + 0.5f * std::sin(2 * kPi * ring);
            // The eighth power keeps most of each ring light and leaves a narrow dark line: a
            // grain of 0.5 mixes in under 1% of `late`, 0.9 about 30%, and 1 the full 70%.
            Rgb c = Mix(early, late, std::pow(grain, 8.0f) * 0.7f);
            c = Scale(c, board.tone * (1 + 0.06f * fibre.Fbm(fx / 64, fy / 2, 2) +
                                       0.06f * streak.Fbm(fx / 128, fy / 8, 2)));
            // Counts rows to the nearer edge, so two rows on each side of a boundary form a groove
            // four rows wide, also where the tile wraps from bottom to top.
            const int fromEdge = std::min(y % plank, plank - 1 - y % plank);
            if (fromEdge < 2) c = Scale(c, 0.35f);    // the groove
            if (y % plank == 2) c = Scale(c, 1.12f);  // its lit lip
            if (along == 0) c = Scale(c, 0.5f);       // the butt joint
            tile.At(x, y) = c;
        }
    }
    return tile;
}

Tile BrickWall(int size, uint64_t seed) {
    constexpr int kCourses = 8, kBricks = 4;
    const int course = size / kCourses, brick = size / kBricks;
    const int joint = std::max(2, size * 3 / 256);  // mortar width, pixels
    Rng rng(seed);
    const TileNoise surface(rng.Next(), Period(size, 16), Period(size, 16));
    const TileNoise blotch(rng.Next(), Period(size, 128), Period(size, 128));
    std::vector<float> tone(static_cast<size_t>(kCourses * kBricks));
    for (float& t : tone)
        t = static_cast<float>(rng.Range(0.93, 1.03));
    const Rgb paint{0.9f, 0.89f, 0.86f}, mortar{0.62f, 0.61f, 0.59f};
    Tile tile{size, std::vector<Rgb>(static_cast<size_t>(size) * static_cast<size_t>(size))};
    for (int y = 0; y < size; ++y) {
        const int row = y / course, inCourse = y % course;
        // Odd courses move by half a brick. The number of courses must stay even, or two courses
        // with the same shift would meet where the tile repeats vertically.
        const int shift = row % 2 == 1 ? brick / 2 : 0;
        for (int x = 0; x < size; ++x) {
            // Wrapping keeps a brick cut by the tile's edge in one column, and so in one tone: at
            // size 256 with a shift of 32, x = 255 gives 31 and x = 0 gives 32, both column 0.
            const int along = (x + shift) % size;
            const int column = along / brick, inBrick = along % brick;
            const float fx = static_cast<float>(x), fy = static_cast<float>(y);
            // Sampled by x rather than `along`, so stains run on across bricks and mortar instead
            // of following the bond.
            const float grain = 0.05f * surface.Fbm(fx / 16, fy / 16, 3) +
                                0.04f * blotch.Fbm(fx / 128, fy / 128, 2);
            // The mortar takes the top and left of each cell. At size 256 a course has rows 0 to 2
            // as mortar, 3 and 4 lit, and 30 and 31 in shadow.
            const bool inJoint = inCourse < joint || inBrick < joint;
            Rgb c;
            if (inJoint) {
                c = Scale(mortar, 1 + grain);
            } else {
                c = Scale(
                    paint,
                    tone[static_cast<size_t>(row) * kBricks + static_cast<size_t>(column)] + grain);
                // Light from above: each brick's top edge catches it, its foot is in shadow.
                if (inCourse < joint + 2) c = Scale(c, 1.04f);
                if (inCourse > course - 3) c = Scale(c, 0.86f);
                if (inBrick > brick - 3) c = Scale(c, 0.9f);
            }
            tile.At(x, y) = c;
        }
    }
    return tile;
}

}  // namespace tools::texgen
