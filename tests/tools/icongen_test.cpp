#include "tools/icongen/icon.h"

#include <gtest/gtest.h>

namespace {

struct Pixel {
    int r, g, b, a;
};

Pixel At(const std::vector<uint8_t>& rgba, int size, float x, float y) {
    const size_t index =
        (static_cast<size_t>(y * static_cast<float>(size)) * static_cast<size_t>(size) +
         static_cast<size_t>(x * static_cast<float>(size))) *
        4;
    return {rgba[index], rgba[index + 1], rgba[index + 2], rgba[index + 3]};
}

// At every size: clear corners, the drop's paint in the middle, the paddle below it, the tile
// around them, and the same bytes every time.
TEST(IconGen, EverySizeShowsTheDropOverThePaddleOnTheTile) {
    for (int size : tools::icongen::kSizes) {
        SCOPED_TRACE(size);
        const std::vector<uint8_t> icon = tools::icongen::DrawIcon(size);
        ASSERT_EQ(icon.size(), static_cast<size_t>(size * size * 4));
        EXPECT_EQ(At(icon, size, 0, 0).a, 0) << "corner";
        const Pixel drop = At(icon, size, 0.5f, 0.5f);
        EXPECT_EQ(drop.a, 255);
        EXPECT_GT(drop.r, 200);
        EXPECT_LT(drop.g, 90);
        const Pixel paddle = At(icon, size, 0.5f, 0.78f);
        EXPECT_GT(paddle.r + paddle.g + paddle.b, 3 * 220);
        const Pixel tile = At(icon, size, 0.15f, 0.5f);
        EXPECT_LT(tile.r + tile.g + tile.b, 3 * 70);
        EXPECT_EQ(tile.a, 255);
        EXPECT_EQ(tools::icongen::DrawIcon(size), icon);
    }
}

}  // namespace
