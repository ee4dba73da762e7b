/*
 * Tests the generated paint shapes pixel by pixel. Several plans are drawn, and their alpha is
 * checked inside the solid disc and along the border. A second test checks that the seed, the
 * plan's last value, decides the shape.
 */
#include "tools/splashgen/splash.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using tools::splashgen::MakeSplash;
using tools::splashgen::SplashPlan;

// Pixels lie row by row, four bytes each with alpha last: at size 64, pixel (2, 1) has its alpha
// at (64 + 2) * 4 + 3 = 267.
uint8_t AlphaAt(const tools::splashgen::SplashShape& shape, int x, int y) {
    return shape
        .rgba[(static_cast<size_t>(y) * static_cast<size_t>(shape.size) + static_cast<size_t>(x)) *
                  4 +
              3];
}

// The canvas relies on both: a solid disc out to the rim's deepest dip covers a spot's whole
// grid cell, and a clear border keeps every arm and droplet inside the square.
TEST(Splashgen, PaintIsSolidToTheDeepestDipAndStaysInsideItsSquare) {
    const SplashPlan plans[] = {{20, 0, 1}, {56, 1.2f, 7}, {70, 3.5f, 28}, {94, 5.5f, 99}};
    for (const SplashPlan& plan : plans) {
        SCOPED_TRACE(plan.coreRadius);
        const auto shape = MakeSplash(plan);
        ASSERT_EQ(shape.size, tools::splashgen::SplashSize(plan.coreRadius));
        const float half = static_cast<float>(shape.size) / 2;
        // The rim may dip inwards by kRimDepth of the radius; one more pixel is taken off for the
        // soft edge.
        const float solid = plan.coreRadius * (1 - tools::splashgen::kRimDepth) - 1;
        int holes = 0, onBorder = 0;
        for (int y = 0; y < shape.size; ++y) {
            for (int x = 0; x < shape.size; ++x) {
                // The half moves the measure to the pixel's centre, so the distances are symmetric
                // about the middle of the square.
                const float r = std::hypot(static_cast<float>(x) + 0.5f - half,
                                           static_cast<float>(y) + 0.5f - half);
                // Inside the disc a pixel must be more than half opaque, while on the border any
                // alpha above 0 counts as paint.
                if (r <= solid && AlphaAt(shape, x, y) <= 127) ++holes;
                const bool border = x == 0 || y == 0 || x == shape.size - 1 || y == shape.size - 1;
                if (border && AlphaAt(shape, x, y) > 0) ++onBorder;
            }
        }
        EXPECT_EQ(holes, 0);
        EXPECT_EQ(onBorder, 0);
    }
}

TEST(Splashgen, ASeedGivesTheSameShapeAndAnotherSeedAnother) {
    const auto first = MakeSplash({60, 0.5f, 3});
    EXPECT_EQ(first.rgba, MakeSplash({60, 0.5f, 3}).rgba);
    EXPECT_NE(first.rgba, MakeSplash({60, 0.5f, 4}).rgba);
}

}  // namespace
