/*
 * Builds a partly opened cover for a painting and measures how much of a cover is open. Make cuts
 * random transparent circles into a pale sheet until enough pixels are clear, seeded by the
 * painting's name so that one program run repeats the same pattern for it.
 */
#include "progression/gallery/painting_cover.h"

#include "platform/engine/random.h"

#include <algorithm>
#include <functional>

namespace painting_cover {
namespace {

// Counting pixels instead of adding up circle areas means overlaps count once; the sheet's own
// alpha of 228 does not count as clear.
int ClearPixels(const engine::Texture2D& cover) {
    const auto& pixels = cover.GetPixels32();
    return static_cast<int>(std::count_if(pixels.begin(), pixels.end(),
                                          [](const engine::Color32& p) { return p.a == 0; }));
}

void OpenSplash(engine::Texture2D& cover, int cx, int cy, int radius) {
    // The bounds are clamped to the texture, so a splash near an edge is cut off there.
    for (int y = std::max(0, cy - radius); y <= std::min(kHeight - 1, cy + radius); ++y) {
        for (int x = std::max(0, cx - radius); x <= std::min(kWidth - 1, cx + radius); ++x) {
            const int dx = x - cx, dy = y - cy;
            if (dx * dx + dy * dy <= radius * radius) cover.SetPixel32(x, y, {255, 255, 255, 0});
        }
    }
}

}  // namespace

std::shared_ptr<engine::Sprite> Make(const std::string& paintingName, float revealed) {
    auto cover =
        std::make_shared<engine::Texture2D>(kWidth, kHeight, engine::Color32{246, 244, 238, 228});
    // A value of 0.25 asks for a quarter of the pixels; 0 skips the loop and leaves the cover
    // whole.
    const int wanted = static_cast<int>(std::clamp(revealed, 0.0f, 1.0f) * kWidth * kHeight);
    engine::Random random(std::hash<std::string>{}(paintingName));
    int clear = 0;
    // Splashes overlap more as the cover opens; the cap ends a walk that cannot reach 100 %.
    for (int splash = 0; clear < wanted && splash < 4000; ++splash) {
        OpenSplash(*cover, random.NextRange(0, kWidth), random.NextRange(0, kHeight),
                   random.NextRange(5, 14));
        // Each count scans the whole texture, so it runs only after every fourth splash, and the
        // result may overshoot the target slightly.
        if (splash % 4 == 3) clear = ClearPixels(*cover);
    }
    cover->Apply();
    auto sprite = engine::Sprite::Create(cover, kWidth);
    sprite->name = paintingName + " cover";
    return sprite;
}

float Revealed(const engine::Texture2D& cover) {
    return static_cast<float>(ClearPixels(cover)) /
           static_cast<float>(cover.width() * cover.height());
}

}  // namespace painting_cover
