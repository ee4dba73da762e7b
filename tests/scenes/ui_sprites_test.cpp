// The UI's drawn images: shapes land where an icon of that kind is expected, the right way up,
// and a splash sprite is its mask pixel for pixel.

#include "scenes/ui_sprites.h"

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

TEST(UiSpritesTest, SplashSpriteIsItsMaskWithBottomRowFirst) {
    // An L: the whole bottom row and the left column.
    const int w = 3, h = 2;
    const auto shape = SplashShape::FromMask(w, h, {1, 1, 1, 1, 0, 0});
    const auto sprite = ui_sprites::SplashSprite(shape);
    ASSERT_EQ(sprite->texture->width(), w);
    ASSERT_EQ(sprite->texture->height(), h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const bool inside = y == 0 || x == 0;
            const auto pixel = sprite->texture->GetPixel32(x, y);
            EXPECT_EQ(pixel.a, inside ? 255 : 0) << x << "," << y;
            EXPECT_EQ(pixel.r, 255);  // white, so the image's colour is the paint's colour
        }
    }
}

}  // namespace
