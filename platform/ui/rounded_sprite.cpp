/*
 * Rasterises a white rounded box into a new texture, taking each pixel's alpha from its signed
 * distance to the edge, and wraps it in a sliced sprite. Both public functions share one routine,
 * where no thickness means filled. Nothing is cached: each call builds another texture.
 */
#include "platform/ui/rounded_sprite.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine::ui {

namespace {

constexpr int kPixelsPerUnit = 2;

// Signed distance from `p` to a rounded box centred at `centre` (negative inside).
float RoundedBoxDistance(Vector2 p, Vector2 centre, Vector2 halfSize, float radius) {
    const Vector2 q = glm::abs(p - centre) - (halfSize - Vector2{radius, radius});
    return glm::length(glm::max(q, Vector2{0, 0})) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

// Filled, or only a band `thickness` units wide inside the edge.
std::shared_ptr<Sprite> RoundedSprite(float radius, std::optional<float> thickness) {
    // Whole pixels, because this is also the sprite's border: radius 2.3 gives 5 pixels, which is
    // 2.5 units.
    const int corner = std::max(1, static_cast<int>(std::ceil(radius * kPixelsPerUnit)));
    // Two pixels of flat middle between the corners, to stretch.
    const int side = 2 * corner + 2;
    auto texture = std::make_shared<Texture2D>(side, side);
    texture->name = thickness ? "RoundedRing" : "RoundedRect";
    const Vector2 centre{side / 2.0f, side / 2.0f};
    const Vector2 halfSize = centre;
    // Capped at the corner so the band stays within the border, out of the stretched middle.
    const float band = thickness ? std::min(*thickness * kPixelsPerUnit, float(corner)) : 0;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const Vector2 p{x + 0.5f, y + 0.5f};
            const float d = RoundedBoxDistance(p, centre, halfSize, static_cast<float>(corner));
            float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
            // Cuts away the inside: with band 2, d = -1.5 keeps full coverage and d = -2.5 gives
            // 0.
            if (thickness) coverage *= std::clamp(0.5f + d + band, 0.0f, 1.0f);
            texture->SetPixel(x, y, {1, 1, 1, coverage});
        }
    }
    texture->Apply();
    // At 200 pixels per unit a sliced border pixel covers half a canvas unit, which offsets the
    // doubled resolution.
    auto sprite = Sprite::Create(texture, 100.0f * kPixelsPerUnit);
    const auto border = static_cast<float>(corner);
    sprite->border = {border, border, border, border};
    return sprite;
}

}  // namespace

std::shared_ptr<Sprite> RoundedRectSprite(float radius) {
    return RoundedSprite(radius, std::nullopt);
}

std::shared_ptr<Sprite> RoundedRingSprite(float radius, float thickness) {
    return RoundedSprite(radius, thickness);
}

}  // namespace engine::ui
