// Pictures the gallery draws in code.

#include "platform/graphics/texture2d.h"
#include "scenes/menu/menu_scene_parts.h"

#include <cmath>

namespace menu_scene {
namespace {

constexpr int kWidth = 256;
constexpr int kHeight = 165;  // the paintings' shape

bool InPadlock(float x, float y) {
    // Body: a rounded box under the middle; shackle: a ring's upper half above it.
    const float bodyHalfW = 30, bodyHalfH = 24, bodyY = -12, radius = 6;
    const float bx = std::max(std::abs(x) - (bodyHalfW - radius), 0.0f);
    const float by = std::max(std::abs(y - bodyY) - (bodyHalfH - radius), 0.0f);
    const bool body = bx * bx + by * by <= radius * radius;
    const float ring = std::hypot(x, y - 12);
    const bool shackle = y >= 12 - 0.1f && ring >= 14 && ring <= 21;
    const bool sides = std::abs(std::abs(x) - 17.5f) <= 3.5f && y >= bodyY && y < 12;
    const bool keyhole = std::hypot(x, y - (bodyY + 4)) <= 5 ||
                         (std::abs(x) <= 2.2f && y <= bodyY + 4 && y >= bodyY - 11);
    return (body && !keyhole) || shackle || sides;
}

}  // namespace

std::shared_ptr<engine::Sprite> LockedPaintingSprite() {
    static std::shared_ptr<engine::Sprite> made;
    if (made) return made;
    auto texture = std::make_shared<engine::Texture2D>(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const float fx = static_cast<float>(x) - kWidth / 2.0f;
            const float fy = static_cast<float>(y) - kHeight / 2.0f;
            // A deep blue canvas, lighter toward the middle, with a fine diagonal weave.
            const float light = 1 - std::hypot(fx / kWidth, fy / kHeight) * 1.2f;
            const float weave = ((x + y) / 3) % 2 == 0 ? 0.03f : 0.0f;
            const float v = 0.16f + 0.16f * light + weave;
            engine::Color color{v * 0.8f, v * 0.9f, v * 1.3f, 1};
            if (InPadlock(fx, fy)) color = {0.86f, 0.8f, 0.62f, 1};
            texture->SetPixel(x, y, color);
        }
    }
    texture->Apply();
    texture->name = "LockedPainting";
    made = engine::Sprite::Create(texture, kWidth);
    made->name = "LockedPainting";
    return made;
}

}  // namespace menu_scene
