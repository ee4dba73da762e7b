// The UI's drawn images: shapes land where an icon of that kind is expected, the right way up,
// and a splash sprite is its mask pixel for pixel.

#include "scenes/art/ui_sprites.h"

#include <gtest/gtest.h>

namespace {

// Alpha at a point given as fractions of the sprite (0,0 bottom-left).
int AlphaAt(const engine::Sprite& sprite, float u, float v) {
    const auto& texture = *sprite.texture;
    return texture
        .GetPixel32(static_cast<int>(u * static_cast<float>(texture.width() - 1)),
                    static_cast<int>(v * static_cast<float>(texture.height() - 1)))
        .a;
}

struct Probe {
    const char* where;
    float u, v;
    bool opaque;
};

void ExpectProbes(const engine::Sprite& sprite, std::initializer_list<Probe> probes) {
    for (const Probe& probe : probes) {
        const int alpha = AlphaAt(sprite, probe.u, probe.v);
        if (probe.opaque) {
            EXPECT_EQ(alpha, 255) << probe.where;
        } else {
            EXPECT_EQ(alpha, 0) << probe.where;
        }
    }
}

TEST(UiSpritesTest, StarPointsUpWithClearCornersAndGapBetweenItsLegs) {
    const auto star = ui_sprites::StarSprite(64);
    ASSERT_EQ(star->texture->width(), 64);
    ExpectProbes(*star, {{"centre", 0.5f, 0.5f, true},
                         {"top point", 0.5f, 0.9f, true},
                         {"between the legs", 0.5f, 0.08f, false},
                         {"bottom-left corner", 0.02f, 0.02f, false},
                         {"top-right corner", 0.98f, 0.98f, false}});
}

TEST(UiSpritesTest, HandRaisesItsFingerAboveThePalm) {
    const auto hand = ui_sprites::HandSprite(64);
    ExpectProbes(*hand, {{"palm", 0.5f, 0.25f, true},
                         {"fingertip", 0.4f, 0.85f, true},
                         {"beside the finger", 0.75f, 0.85f, false},
                         {"top-left corner", 0.02f, 0.98f, false}});
}

TEST(UiSpritesTest, EdgesAreSoftNotStepped) {
    const auto star = ui_sprites::StarSprite(64);
    bool partial = false;
    for (const auto& pixel : star->texture->GetPixels32())
        partial |= pixel.a > 0 && pixel.a < 255;
    EXPECT_TRUE(partial);
}

TEST(UiSpritesTest, SplashSpriteIsItsMaskUpscaledWithBottomRowFirst) {
    // 8 × 8 with the bottom-left 4 × 4 quarter inside.
    std::vector<std::uint8_t> inside(64, 0);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            inside[static_cast<size_t>(y * 8 + x)] = 1;
    const auto sprite = ui_sprites::SplashSprite(SplashShape::FromMask(8, 8, std::move(inside)));
    ASSERT_EQ(sprite->texture->width(), 8 * ui_sprites::kSplashUpscale);
    ASSERT_EQ(sprite->texture->height(), 8 * ui_sprites::kSplashUpscale);
    ExpectProbes(*sprite, {{"inside the quarter", 0.2f, 0.2f, true},
                           {"bottom-left corner", 0, 0, true},
                           {"top-left", 0.2f, 0.8f, false},
                           {"bottom-right", 0.8f, 0.2f, false}});
    // White, so the image's colour is the paint's colour.
    EXPECT_EQ(sprite->texture->GetPixel32(0, 0).r, 255);
    // The quarter's edge runs soft, not in mask-sized steps.
    const int edgeX = 4 * ui_sprites::kSplashUpscale;
    bool partial = false;
    for (int x = edgeX - 2; x <= edgeX + 1; ++x) {
        const int alpha = sprite->texture->GetPixel32(x, 4).a;
        partial |= alpha > 0 && alpha < 255;
    }
    EXPECT_TRUE(partial);
}

// The scene asks for the same images at every build: they are drawn once and shared, and a mask
// with other pixels gets its own image even at the same size (a test's library loaded over a
// freed one may reuse its addresses).
TEST(UiSpritesTest, SpritesAreDrawnOncePerShapeAndSize) {
    auto quarter = [](int x0) {
        std::vector<std::uint8_t> inside(64, 0);
        for (int y = 0; y < 4; ++y)
            for (int x = x0; x < x0 + 4; ++x)
                inside[static_cast<size_t>(y * 8 + x)] = 1;
        return SplashShape::FromMask(8, 8, std::move(inside));
    };
    const SplashShape left = quarter(0);
    const auto first = ui_sprites::SplashSprite(left);
    EXPECT_EQ(ui_sprites::SplashSprite(quarter(0)), first);
    const auto right = ui_sprites::SplashSprite(quarter(4));
    EXPECT_NE(right, first);
    ExpectProbes(*right, {{"bottom-right", 0.8f, 0.2f, true}, {"bottom-left", 0.2f, 0.2f, false}});

    EXPECT_EQ(ui_sprites::StarSprite(32), ui_sprites::StarSprite(32));
    EXPECT_EQ(ui_sprites::StarSprite(48)->texture->width(), 48);
    EXPECT_EQ(ui_sprites::HandSprite(32), ui_sprites::HandSprite(32));
    EXPECT_NE(ui_sprites::HandSprite(32), ui_sprites::HandSprite(40));
}

}  // namespace
