/*
 * Checks ShiftHue against a table of colours, angles in degrees and expected results. Grey stays
 * as it is at any angle, and the returned alpha is 1 even where the input's is 0.5.
 */
#include "gameplay/stage/color_manager.h"

#include <gtest/gtest.h>

namespace {

TEST(ShiftHue, TurnsTheHueAndKeepsSaturationAndValue) {
    struct Case {
        engine::Color from;
        float degrees;
        engine::Color to;
    };
    const engine::Color red{1, 0, 0, 0.5f};
    // Half a turn takes (0.5, 0.25, 0.25) to (0.25, 0.5, 0.5): the largest and smallest channels
    // keep their values.
    for (const Case& c :
         {Case{red, 0, {1, 0, 0, 1}}, Case{red, 120, {0, 1, 0, 1}}, Case{red, 240, {0, 0, 1, 1}},
          Case{{0.5f, 0.25f, 0.25f, 1}, 180, {0.25f, 0.5f, 0.5f, 1}},
          Case{{1, 0, 0.5f, 1}, 60, {1, 0.5f, 0, 1}},  // 330 + 60 wraps to 30
          Case{{0.4f, 0.4f, 0.4f, 1}, 90, {0.4f, 0.4f, 0.4f, 1}}}) {
        const engine::Color got = ShiftHue(c.from, c.degrees);
        EXPECT_NEAR(got.r, c.to.r, 1e-5) << c.degrees;
        EXPECT_NEAR(got.g, c.to.g, 1e-5) << c.degrees;
        EXPECT_NEAR(got.b, c.to.b, 1e-5) << c.degrees;
        EXPECT_EQ(got.a, 1);
    }
}

}  // namespace
