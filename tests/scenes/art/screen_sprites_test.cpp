// The menu screens' drawn icons: each is drawn where its kind of icon is expected, and the badges
// have their mark cut out of the disc, so a tint shows the mark in the colour under the badge.

#include "scenes/art/screen_sprites.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

// One sample point. `opaque` demands alpha 255 and its absence alpha 0, so a point has to lie
// clear of the soft edges, where neither would hold.
struct Probe {
    const char* where;
    float u, v;  // fractions of the sprite, (0, 0) bottom-left
    bool opaque;
};

// `make` is a function, so a sprite is drawn when the loop reaches its row, not while the table is
// built.
struct Icon {
    const char* name;
    std::function<std::shared_ptr<engine::Sprite>()> make;
    std::vector<Probe> probes;
};

// Scaling by size - 1 maps 1.0 to the last pixel, and the cast rounds down: on 64 pixels 0.5 gives
// 31.5, so pixel 31. The fractions must stay within 0 to 1 to land inside the texture.
int AlphaAt(const engine::Sprite& sprite, float u, float v) {
    const auto& texture = *sprite.texture;
    return texture
        .GetPixel32(static_cast<int>(u * static_cast<float>(texture.width() - 1)),
                    static_cast<int>(v * static_cast<float>(texture.height() - 1)))
        .a;
}

TEST(ScreenSpritesTest, EachIconIsDrawnWhereItsShapeIs) {
    using namespace screen_sprites;
    // The same shape can have opposite expectations: the camera body is clear in the video badge,
    // where it is cut from the disc, and opaque in the plain video icon.
    const Icon icons[] = {
        {"play badge",
         [] { return PlayBadgeSprite(64); },
         {{"triangle", 0.5f, 0.5f, false},
          {"disc left of it", 0.2f, 0.5f, true},
          {"corner", 0.02f, 0.02f, false}}},
        {"video badge",
         [] { return VideoBadgeSprite(64); },
         {{"camera body", 0.45f, 0.5f, false}, {"disc below it", 0.5f, 0.15f, true}}},
        {"video",
         [] { return VideoSprite(64); },
         {{"body", 0.3f, 0.5f, true}, {"lens", 0.9f, 0.5f, true}, {"above", 0.3f, 0.9f, false}}},
        {"gear",
         [] { return GearSprite(64); },
         {{"hole", 0.5f, 0.5f, false},
          {"ring", 0.5f, 0.75f, true},
          {"corner", 0.02f, 0.98f, false}}},
        {"palette",
         [] { return PaletteSprite(64); },
         {{"body", 0.5f, 0.45f, true}, {"thumb hole", 0.7f, 0.31f, false}}},
        {"headphones",
         [] { return HeadphonesSprite(64); },
         {{"band", 0.5f, 0.84f, true},
          {"left cup", 0.15f, 0.3f, true},
          {"between the cups", 0.5f, 0.3f, false}}},
        {"coin",
         [] { return CoinSprite(64); },
         {{"face", 0.5f, 0.5f, true},
          {"cut ring", 0.5f, 0.84f, false},
          {"rim", 0.5f, 0.95f, true}}},
        {"ring",
         [] { return RingSprite(64, 0.2f); },
         {{"centre", 0.5f, 0.5f, false}, {"band", 0.5f, 0.95f, true}}},
    };
    for (const Icon& icon : icons) {
        const auto sprite = icon.make();
        // A wrong size ends the whole test, while a failed probe below is reported and the rest
        // still run.
        ASSERT_EQ(sprite->texture->width(), 64) << icon.name;
        for (const Probe& probe : icon.probes) {
            const int alpha = AlphaAt(*sprite, probe.u, probe.v);
            EXPECT_EQ(alpha, probe.opaque ? 255 : 0) << icon.name << ": " << probe.where;
        }
    }
}

TEST(ScreenSpritesTest, GlowFadesOutwardAndGradientRunsTopToBottom) {
    const auto glow = screen_sprites::GlowSprite(64);
    EXPECT_GT(AlphaAt(*glow, 0.5f, 0.5f), AlphaAt(*glow, 0.5f, 0.75f));
    // 0.99 of 63 rounds down to row 62, one below the top row, where the glow must already have
    // faded out completely.
    EXPECT_EQ(AlphaAt(*glow, 0.5f, 0.99f), 0);
    const auto gradient = screen_sprites::GradientSprite({1, 0, 0, 1}, {0, 0, 1, 1});
    const auto& texture = *gradient->texture;
    // Row 0 is the bottom, so the first colour, red, belongs in row height - 1 and the second,
    // blue, in row 0.
    EXPECT_EQ(texture.GetPixel32(0, texture.height() - 1).r, 255);  // the top row
    EXPECT_EQ(texture.GetPixel32(0, 0).b, 255);
}

}  // namespace
