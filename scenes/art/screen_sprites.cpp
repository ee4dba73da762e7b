/*
 * Draws icons, a glow and a gradient as sprites. An icon is a yes-or-no test on a point, handed to
 * Rasterise with the size and a name. Points lie in a square of side 1 centred on the origin with
 * y up, so shapes stay within 0.5 of the middle. The badges reuse the play and video tests,
 * negated to cut the mark out of a disc. The glow and the gradient need graded values, so they
 * fill their textures pixel by pixel.
 */
#include "scenes/art/screen_sprites.h"

#include "platform/graphics/sprite_raster.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace screen_sprites {

namespace {

using engine::Vector2;
using sprite_raster::InDisc;
using sprite_raster::InPolygon;
using sprite_raster::InRoundedBox;
using sprite_raster::Rasterise;

constexpr float kPi = std::numbers::pi_v<float>;

// An ellipse of half-axes `radii` about `centre`.
bool InEllipse(Vector2 p, Vector2 centre, Vector2 radii) {
    // Scaling each axis by its half-axis turns the ellipse into a unit circle, so neither radius
    // may be zero.
    const Vector2 d = (p - centre) / radii;
    return glm::dot(d, d) <= 1;
}

// The centroid of the triangle sits at the centre of the square.
bool InPlay(Vector2 p) {
    static const std::array<Vector2, 3> kCorners{Vector2{-0.21f, 0.36f}, Vector2{-0.21f, -0.36f},
                                                 Vector2{0.42f, 0}};
    return InPolygon(p, kCorners);
}

bool InVideo(Vector2 p) {
    // The lens starts at x 0.16 and the body ends at 0.14, which leaves a thin gap between them.
    static const std::array<Vector2, 4> kLens{Vector2{0.16f, -0.07f}, Vector2{0.16f, 0.07f},
                                              Vector2{0.46f, 0.24f}, Vector2{0.46f, -0.24f}};
    return InRoundedBox(p, {-0.46f, -0.26f}, {0.14f, 0.26f}, 0.08f) || InPolygon(p, kLens);
}

}  // namespace

std::shared_ptr<engine::Sprite> VideoSprite(int size) {
    return Rasterise("Video", size, InVideo);
}

std::shared_ptr<engine::Sprite> PlayBadgeSprite(int size) {
    // The triangle at half size, nudged right as the eye expects a play mark to sit.
    return Rasterise("PlayBadge", size, [](Vector2 p) {
        // Scaling the point up shrinks the shape: the triangle's tip at 0.42 lands at 0.42 / 2 +
        // 0.02 = 0.23.
        return InDisc(p, {0, 0}, 0.49f) && !InPlay((p - Vector2{0.02f, 0}) * 2.0f);
    });
}

std::shared_ptr<engine::Sprite> VideoBadgeSprite(int size) {
    return Rasterise("VideoBadge", size, [](Vector2 p) {
        return InDisc(p, {0, 0}, 0.49f) && !InVideo(p * 2.1f);
    });
}

std::shared_ptr<engine::Sprite> GearSprite(int size) {
    return Rasterise("Gear", size, [](Vector2 p) {
        const float radius = glm::length(p);
        if (radius < 0.14f) return false;  // the hole
        // Runs from 4 to 12 round the circle, one unit per tooth and gap. At 90° it is 10, the
        // start of a tooth; at 30° it is about 8.67, a gap. A whole number of teeth makes the
        // pattern meet where atan2 jumps from π to -π.
        const float turns = (std::atan2(p.y, p.x) / (2 * kPi) + 1) * 8;
        const bool tooth = turns - std::floor(turns) < 0.5f;
        return radius <= (tooth ? 0.47f : 0.35f);
    });
}

std::shared_ptr<engine::Sprite> PaletteSprite(int size) {
    return Rasterise("Palette", size, [](Vector2 p) {
        if (!InEllipse(p, {0, 0}, {0.47f, 0.41f})) return false;
        if (InDisc(p, {0.2f, -0.19f}, 0.1f)) return false;  // the thumb hole
        for (const Vector2 paint : {Vector2{-0.22f, 0.1f}, Vector2{0.0f, 0.22f},
                                    Vector2{0.22f, 0.12f}, Vector2{-0.17f, -0.15f}}) {
            if (InDisc(p, paint, 0.075f)) return false;
        }
        return true;
    });
}

std::shared_ptr<engine::Sprite> HeadphonesSprite(int size) {
    return Rasterise("Headphones", size, [](Vector2 p) {
        const float radius = glm::length(p - Vector2{0, -0.04f});
        // The half ring ends at y -0.04, below the cups' tops at 0.02, so band and cups overlap
        // without a seam.
        const bool band = p.y > -0.04f && radius > 0.3f && radius < 0.39f;
        const bool leftCup = InRoundedBox(p, {-0.46f, -0.42f}, {-0.24f, 0.02f}, 0.07f);
        const bool rightCup = InRoundedBox(p, {0.24f, -0.42f}, {0.46f, 0.02f}, 0.07f);
        return band || leftCup || rightCup;
    });
}

std::shared_ptr<engine::Sprite> CoinSprite(int size) {
    return Rasterise("Coin", size, [](Vector2 p) {
        const float radius = glm::length(p);
        return radius <= 0.47f && (radius < 0.31f || radius > 0.37f);
    });
}

std::shared_ptr<engine::Sprite> RingSprite(int size, float thickness) {
    // A thickness of 0.2 gives an inner radius of 0.392; 1 gives a full disc.
    const float inner = 0.49f * (1 - thickness);
    return Rasterise("Ring", size, [inner](Vector2 p) {
        const float radius = glm::length(p);
        return radius <= 0.49f && radius >= inner;
    });
}

std::shared_ptr<engine::Sprite> GlowSprite(int size) {
    auto texture = std::make_shared<engine::Texture2D>(size, size);
    texture->name = "Glow";
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const Vector2 p{(x + 0.5f) / size - 0.5f, (y + 0.5f) / size - 0.5f};
            // The corners lie beyond radius 0.5, where the fade would be negative and squaring
            // would make it visible again; the clamp keeps them clear.
            const float fade = std::clamp(1 - glm::length(p) / 0.5f, 0.0f, 1.0f);
            // Squaring softens the falloff: halfway out, alpha is 63 rather than 127.
            const auto alpha = static_cast<std::uint8_t>(255 * fade * fade);
            texture->SetPixel32(x, y, {255, 255, 255, alpha});
        }
    }
    texture->Apply();
    return engine::Sprite::Create(texture);
}

std::shared_ptr<engine::Sprite> GradientSprite(engine::Color top, engine::Color bottom) {
    // Drawn stretched and filtered: a narrow strip is enough, tall enough to show no bands.
    constexpr int kHeight = 128;
    auto texture = std::make_shared<engine::Texture2D>(2, kHeight);
    texture->name = "Gradient";
    for (int y = 0; y < kHeight; ++y) {
        // Row 0 is the bottom. Dividing by kHeight - 1 makes the last row exactly `top`.
        const engine::Color color =
            engine::Lerp(bottom, top, static_cast<float>(y) / static_cast<float>(kHeight - 1));
        for (int x = 0; x < 2; ++x)
            texture->SetPixel(x, y, color);
    }
    texture->Apply();
    return engine::Sprite::Create(texture);
}

}  // namespace screen_sprites
