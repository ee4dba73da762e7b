// A skin picture's shade: half value while locked, value 100 (every channel saturated) once
// unlocked, hue and saturation kept.

#include "progression/skins/view_shade.h"

#include <gtest/gtest.h>

namespace {

using engine::Color;

TEST(ViewShade, KeepsHueAndSaturationAndSetsTheValue) {
    struct Case {
        Color color;
        float value;
        Color shaded;
    };
    const Case cases[] = {
        {{1, 1, 1, 1}, 0.5f, {0.5f, 0.5f, 0.5f, 1}},
        {{0.5f, 0.5f, 0.5f, 0.8f}, 100, {1, 1, 1, 0.8f}},
        {{1, 0.5f, 0, 1}, 0.5f, {0.5f, 0.25f, 0, 1}},
        {{0.4f, 0.2f, 0.1f, 1}, 0.8f, {0.8f, 0.4f, 0.2f, 1}},
        {{1, 0.5f, 0, 1}, 100, {1, 1, 0, 1}},         // a channel at zero stays there
        {{0, 0, 0, 1}, 0.5f, {0.5f, 0.5f, 0.5f, 1}},  // black has no hue: grey
    };
    for (const Case& c : cases) {
        const Color got = view_shade::WithValue(c.color, c.value);
        EXPECT_NEAR(got.r, c.shaded.r, 1e-5f);
        EXPECT_NEAR(got.g, c.shaded.g, 1e-5f);
        EXPECT_NEAR(got.b, c.shaded.b, 1e-5f);
        EXPECT_FLOAT_EQ(got.a, c.shaded.a);
    }
}

}  // namespace
