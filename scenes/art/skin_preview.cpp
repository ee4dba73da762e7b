#include "scenes/art/skin_preview.h"

namespace skin_preview {

namespace {

using engine::Color;

constexpr int kWidth = 256;
constexpr int kHeight = 128;
constexpr int kSamples = 3;  // per pixel side, for soft edges

// In units of the picture's height, the blade's centre at the origin (y up). The blade as the
// model has it (0.56 × 0.5), its rim 0.07 wider, the handle below.
bool InOval(float x, float y, float halfWidth, float halfHeight) {
    return (x * x) / (halfWidth * halfWidth) + (y * y) / (halfHeight * halfHeight) <= 1;
}

const Color* Hit(const PaddleLook& look, float x, float y) {
    if (InOval(x, y, 0.3f, 0.28f)) return &look.primary;
    if (InOval(x, y, 0.335f, 0.315f)) return &look.glow;
    if (x > -0.05f && x < 0.05f && y < -0.29f && y > -0.47f) return &look.secondary;
    return nullptr;
}

}  // namespace

std::shared_ptr<engine::Sprite> Draw(const std::string& name, const PaddleLook& look) {
    auto texture = std::make_shared<engine::Texture2D>(kWidth, kHeight);
    texture->name = name + "Preview";
    for (int py = 0; py < kHeight; ++py) {
        for (int px = 0; px < kWidth; ++px) {
            float r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    const float x = (px + (sx + 0.5f) / kSamples - kWidth / 2.0f) / kHeight;
                    const float y = (py + (sy + 0.5f) / kSamples) / kHeight - 0.58f;
                    const Color* hit = Hit(look, x * 1.05f, y * 1.05f);
                    if (hit == nullptr) continue;
                    r += hit->r, g += hit->g, b += hit->b, a += 1;
                }
            }
            if (a == 0) continue;
            texture->SetPixel(px, py, {r / a, g / a, b / a, a / (kSamples * kSamples)});
        }
    }
    texture->Apply();
    return engine::Sprite::Create(texture);
}

}  // namespace skin_preview
