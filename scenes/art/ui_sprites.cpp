#include "scenes/art/ui_sprites.h"

#include "platform/engine/math.h"
#include "platform/graphics/sprite_raster.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <map>
#include <numbers>
#include <vector>

namespace ui_sprites {

namespace {

using engine::Vector2;

using sprite_raster::InCapsule;
using sprite_raster::InPolygon;
using sprite_raster::InRoundedBox;
using sprite_raster::Rasterise;

std::shared_ptr<engine::Sprite> DrawSplash(const SplashShape& shape) {
    // The masks are small: drawn over a third of the screen their pixels would show as steps.
    // Smoothed by a 1-2-1 blur, upscaled with the result read bilinearly and its 0.5 contour
    // given a soft edge.
    auto mask = [&shape](int x, int y) {
        x = std::clamp(x, 0, shape.width - 1);
        y = std::clamp(y, 0, shape.height - 1);
        return shape.inside[static_cast<size_t>(y * shape.width + x)] != 0 ? 1.0f : 0.0f;
    };
    std::vector<float> smooth(shape.inside.size());
    for (int y = 0; y < shape.height; ++y) {
        for (int x = 0; x < shape.width; ++x) {
            float sum = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    sum += mask(x + dx, y + dy) *
                           static_cast<float>((2 - std::abs(dx)) * (2 - std::abs(dy)));
            smooth[static_cast<size_t>(y * shape.width + x)] = sum / 16;
        }
    }
    auto inside = [&shape, &smooth](int x, int y) {
        x = std::clamp(x, 0, shape.width - 1);
        y = std::clamp(y, 0, shape.height - 1);
        return smooth[static_cast<size_t>(y * shape.width + x)];
    };
    const int width = shape.width * kSplashUpscale;
    const int height = shape.height * kSplashUpscale;
    auto texture = std::make_shared<engine::Texture2D>(width, height);
    texture->name = "MissSplash";
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float mx = (static_cast<float>(x) + 0.5f) / kSplashUpscale - 0.5f;
            const float my = (static_cast<float>(y) + 0.5f) / kSplashUpscale - 0.5f;
            const int x0 = static_cast<int>(std::floor(mx));
            const int y0 = static_cast<int>(std::floor(my));
            const float fx = mx - static_cast<float>(x0);
            const float fy = my - static_cast<float>(y0);
            const float bottom = std::lerp(inside(x0, y0), inside(x0 + 1, y0), fx);
            const float top = std::lerp(inside(x0, y0 + 1), inside(x0 + 1, y0 + 1), fx);
            const float value = std::lerp(bottom, top, fy);
            // About one and a half output pixels from clear to opaque.
            const float alpha = std::clamp((value - 0.5f) / 0.375f + 0.5f, 0.0f, 1.0f);
            texture->SetPixel32(x, y, {255, 255, 255, static_cast<std::uint8_t>(alpha * 255)});
        }
    }
    texture->Apply();
    return engine::Sprite::Create(texture);
}

std::shared_ptr<engine::Sprite> DrawStar(int size) {
    std::array<Vector2, 10> corners;
    for (size_t i = 0; i < corners.size(); ++i) {
        // Outer points alternate with inner ones 0.4 as far out: the classic star's proportions.
        const float radius = i % 2 == 0 ? 0.48f : 0.19f;
        const float angle = std::numbers::pi_v<float> * (0.5f + static_cast<float>(i) / 5);
        corners[i] = {radius * std::cos(angle), radius * std::sin(angle) - 0.03f};
    }
    return Rasterise("Star", size, [corners](Vector2 p) { return InPolygon(p, corners); });
}

std::shared_ptr<engine::Sprite> DrawHand(int size) {
    return Rasterise("Hand", size, [](Vector2 p) {
        const bool palm = InRoundedBox(p, {-0.2f, -0.46f}, {0.22f, 0.02f}, 0.1f);
        const bool index = InCapsule(p, {-0.1f, -0.05f}, {-0.1f, 0.4f}, 0.075f);
        const bool folded = InCapsule(p, {0.02f, 0.0f}, {0.16f, 0.0f}, 0.07f);
        const bool thumb = InCapsule(p, {-0.16f, -0.22f}, {-0.32f, -0.04f}, 0.065f);
        return palm || index || folded || thumb;
    });
}

// Sprites drawn once per process: the scene is built again for every run, and drawing them is
// most of a build's time. Shared sprites are never written after they are drawn. Keyed by the
// mask's pixels rather than its address, so a mask loaded again (a test's own library) at a
// reused address does not get another mask's sprite.
struct CachedSplash {
    int width, height;
    std::vector<std::uint8_t> inside;
    std::shared_ptr<engine::Sprite> sprite;
};

std::shared_ptr<engine::Sprite> CachedBySize(std::map<int, std::shared_ptr<engine::Sprite>>& cache,
                                             int size,
                                             std::shared_ptr<engine::Sprite> (*draw)(int)) {
    auto& sprite = cache[size];
    if (sprite == nullptr) sprite = draw(size);
    return sprite;
}

}  // namespace

std::shared_ptr<engine::Sprite> SplashSprite(const SplashShape& shape) {
    assert(shape.width > 0 && shape.height > 0 && "a splash sprite needs a loaded mask");
    static std::vector<CachedSplash> cache;
    for (const CachedSplash& entry : cache) {
        if (entry.width == shape.width && entry.height == shape.height &&
            entry.inside == shape.inside)
            return entry.sprite;
    }
    cache.push_back({shape.width, shape.height, shape.inside, DrawSplash(shape)});
    return cache.back().sprite;
}

std::shared_ptr<engine::Sprite> StarSprite(int size) {
    static std::map<int, std::shared_ptr<engine::Sprite>> cache;
    return CachedBySize(cache, size, DrawStar);
}

std::shared_ptr<engine::Sprite> HandSprite(int size) {
    static std::map<int, std::shared_ptr<engine::Sprite>> cache;
    return CachedBySize(cache, size, DrawHand);
}

}  // namespace ui_sprites
