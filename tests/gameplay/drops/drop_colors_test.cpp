#include "gameplay/drops/drop_colors.h"

#include <gtest/gtest.h>

namespace {

using drop_colors::Lightness;

// A drop of any paint is seen: the rim is light even for near-black paint, the spray lighter
// than the darkest paints, and light paint is left as it is.
TEST(DropColors, DarkPaintGetsALightRimAndSprayOfItsOwnHue) {
    struct Case {
        const char* paint;
        engine::Color color;
    };
    const Case cases[] = {{"near black", {0.03f, 0.02f, 0.05f, 1}},
                          {"dark red", {0.3f, 0.02f, 0.02f, 1}},
                          {"deep blue", {0.02f, 0.05f, 0.35f, 1}},
                          {"pale yellow", {0.95f, 0.92f, 0.6f, 1}}};
    for (const Case& c : cases) {
        const engine::Color rim = drop_colors::Rim(c.color);
        const engine::Color spray = drop_colors::Spray(c.color);
        EXPECT_GE(Lightness(rim), 0.75f - 1e-4f) << c.paint;
        EXPECT_GE(Lightness(spray), 0.45f - 1e-4f) << c.paint;
        EXPECT_GE(Lightness(spray), Lightness(c.color) - 1e-4f) << c.paint;
        // Mixing toward white keeps the order of the channels: the paint's hue.
        EXPECT_EQ(spray.r >= spray.g, c.color.r >= c.color.g) << c.paint;
        EXPECT_EQ(spray.b >= spray.g, c.color.b >= c.color.g) << c.paint;
    }
    const engine::Color pale{0.95f, 0.92f, 0.6f, 1};
    EXPECT_EQ(drop_colors::Spray(pale).r, pale.r) << "light enough paint stays as it is";
}

}  // namespace
