/*
 * Turns a yes-or-no point test into a white sprite whose alpha carries the edge smoothing.
 * Rasterise calls the test at sixteen points in each pixel, and the In functions are tests from
 * which such a shape can be built. They share no state.
 */
#include "platform/graphics/sprite_raster.h"

#include <algorithm>
#include <cassert>
#include <cstdint>

namespace sprite_raster {

using engine::Vector2;

// 4 × 4 samples a pixel: enough for edges that do not stair-step at icon sizes.
std::shared_ptr<engine::Sprite> Rasterise(const char* name, int size, const Shape& inside) {
    assert(size > 0 && "a sprite needs at least one pixel");
    constexpr int kSamples = 4;
    auto texture = std::make_shared<engine::Texture2D>(size, size);
    texture->name = name;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            int hits = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    // Samples sit at the centres of their sub-cells: with size 2, the first has x
                    // = 0.125 / 2 - 0.5 = -0.4375.
                    const Vector2 p{(x + (sx + 0.5f) / kSamples) / size - 0.5f,
                                    (y + (sy + 0.5f) / kSamples) / size - 0.5f};
                    hits += inside(p) ? 1 : 0;
                }
            }
            // Whole-number division rounds down: 8 hits give 2040 / 16 = 127, and only all 16 give
            // 255.
            const auto alpha = static_cast<std::uint8_t>(255 * hits / (kSamples * kSamples));
            texture->SetPixel32(x, y, {255, 255, 255, alpha});
        }
    }
    texture->Apply();
    return engine::Sprite::Create(texture);
}

bool InPolygon(Vector2 p, std::span<const Vector2> corners) {
    bool inside = false;
    for (size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
        const Vector2 a = corners[i];
        const Vector2 b = corners[j];
        // A horizontal edge fails the first test, so the division never sees b.y - a.y = 0.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

bool InCapsule(Vector2 p, Vector2 a, Vector2 b, float radius) {
    const Vector2 ab = b - a;
    const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::length(p - (a + ab * t)) <= radius;
}

bool InRoundedBox(Vector2 p, Vector2 min, Vector2 max, float radius) {
    // Needs a radius of at most half the shorter side, or the clamp's bounds cross.
    const Vector2 nearest = glm::clamp(p, min + radius, max - radius);
    return glm::length(p - nearest) <= radius;
}

bool InDisc(Vector2 p, Vector2 centre, float radius) {
    return glm::length(p - centre) <= radius;
}

}  // namespace sprite_raster
