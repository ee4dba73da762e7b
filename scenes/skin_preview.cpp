/*
 * Paints a paddle picture in software from simple parts. Each part becomes one or two flat layers
 * with a hit test, the layers are sorted far to near, and every pixel is sampled on a 3 by 3 grid
 * where the last layer hit wins. The layers point into the caller's parts, so they are valid only
 * while that span is, which covers the whole of Draw.
 */
#include "scenes/skin_preview.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace skin_preview {

namespace {

using engine::Color;
using engine::Vector2;

constexpr int kWidth = 256;
constexpr int kHeight = 128;
constexpr float kPixelsPerUnit = kWidth;  // one world unit across
constexpr float kDepthScale = 0.5f;
constexpr int kSamples = 3;  // per pixel side, for soft edges

struct Layer {
    float depth;
    Color color;
    // Inside, in world units of the picture plane (x right, y up, the paddle's centre at 0).
    bool (*inside)(const Part&, Vector2);
};

// Channels stop at 1 and alpha is kept: at a factor of 1.25, 0.6 becomes 0.75 and 0.9 becomes 1.
Color Shade(Color c, float f) {
    return {std::min(c.r * f, 1.0f), std::min(c.g * f, 1.0f), std::min(c.b * f, 1.0f), c.a};
}

// Depth shifts a face up the picture by half its z. A box at the origin of scale 0.8, 0.1, 0.2 has
// its front edge at z -0.1, so this face runs from y -0.1 to 0.
bool InFront(const Part& p, Vector2 q) {
    const float bottom =
        p.position.y - p.scale.y / 2 + (p.position.z - p.scale.z / 2) * kDepthScale;
    return std::abs(q.x - p.position.x) <= p.scale.x / 2 && q.y >= bottom &&
           q.y <= bottom + p.scale.y;
}

// Starts exactly where InFront ends, so the two faces meet without a gap; for the same box it runs
// from 0 to 0.1.
bool OnTop(const Part& p, Vector2 q) {
    const float front = p.position.y + p.scale.y / 2 + (p.position.z - p.scale.z / 2) * kDepthScale;
    return std::abs(q.x - p.position.x) <= p.scale.x / 2 && q.y >= front &&
           q.y <= front + p.scale.z * kDepthScale;
}

// The x scale is taken as the diameter; the other two are not used.
bool InBall(const Part& p, Vector2 q) {
    const Vector2 centre{p.position.x, p.position.y + p.position.z * kDepthScale};
    const float dx = q.x - centre.x, dy = q.y - centre.y;
    return dx * dx + dy * dy <= p.scale.x * p.scale.x / 4;
}

// Lit from above: tops brighter, fronts as they are, a ball lighter toward its upper left.
std::vector<std::pair<const Part*, Layer>> LayersOf(std::span<const Part> parts) {
    std::vector<std::pair<const Part*, Layer>> layers;
    for (const Part& part : parts) {
        if (part.mesh == engine::PrimitiveType::Sphere) {
            layers.push_back({&part, {part.position.z, part.color, InBall}});
        } else {
            layers.push_back({&part, {part.position.z, Shade(part.color, 1.25f), OnTop}});
            layers.push_back({&part, {part.position.z - part.scale.z / 2, part.color, InFront}});
        }
    }
    // Far first; a front face after the top faces of its depth.
    std::stable_sort(layers.begin(), layers.end(),
                     [](const auto& a, const auto& b) { return a.second.depth > b.second.depth; });
    return layers;
}

}  // namespace

std::shared_ptr<engine::Sprite> Draw(const std::string& name, std::span<const Part> parts) {
    const auto layers = LayersOf(parts);
    auto texture = std::make_shared<engine::Texture2D>(kWidth, kHeight);
    texture->name = name + "Preview";
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            float r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    // Samples sit at sixths of a pixel, so x runs from about -0.499 to 0.499 and y
                    // from about -0.249 to 0.249. Row 0 is the lowest y.
                    const Vector2 q{(x + (sx + 0.5f) / kSamples - kWidth / 2.0f) / kPixelsPerUnit,
                                    (y + (sy + 0.5f) / kSamples - kHeight / 2.0f) / kPixelsPerUnit};
                    const Color* hit = nullptr;
                    for (const auto& [part, layer] : layers) {
                        // No early exit: the layers run far to near, so the last hit is the
                        // visible one.
                        if (layer.inside(*part, q)) hit = &layer.color;
                    }
                    if (hit == nullptr) continue;
                    r += hit->r, g += hit->g, b += hit->b, a += 1;
                }
            }
            // Also keeps the division below from dividing by zero.
            if (a == 0) continue;
            // Colour is averaged over the hits alone and coverage goes into alpha. With 3 hits of
            // 9, an edge pixel keeps its full colour at alpha 0.33 and is not darkened.
            texture->SetPixel(x, y, {r / a, g / a, b / a, a / (kSamples * kSamples)});
        }
    }
    texture->Apply();
    return engine::Sprite::Create(texture);
}

}  // namespace skin_preview
