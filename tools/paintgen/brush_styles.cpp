/*
 * Paints a scene as thousands of short strokes over a darker underpainting. Scene tells the colour
 * and the stroke direction at any point, and PaintBrushField asks for both at each stroke's
 * centre. Pads and trunks are laid out once in the constructor and just read afterwards; colour
 * and direction use the same outlines, so strokes turn where the objects do. The layout and the
 * strokes draw from separate Rng streams, so extra layout draws don't shift the stroke positions.
 */
#include <algorithm>
#include <cmath>

#include "tools/common/rng.h"
#include "tools/paintgen/noise.h"
#include "tools/paintgen/styles.h"

namespace tools::paintgen {
namespace {

constexpr float kPi = 3.14159265f;

// What the strokes depict: a colour and a stroke direction at every point.
class Scene {
  public:
    Scene(BrushScene kind, int width, int height, uint64_t seed)
        : kind_(kind),
          w_(static_cast<float>(width)),
          h_(static_cast<float>(height)),
          noise_(seed ^ 0xB2) {
        Rng rng(seed ^ 0x1EAF);
        if (kind == BrushScene::Pond) {
            // The order of the pads matters: where two overlap, Pond paints the one found first.
            for (int i = 0; i < 26; ++i) {
                float y = static_cast<float>(rng.Range(0.15, 0.98)) * h_;
                float r = 18 + 60 * (y / h_);  // nearer pads are larger
                pads_.push_back({static_cast<float>(rng.Range(0, w_)), y, r, rng.Chance(0.35)});
            }
        }
        if (kind == BrushScene::Grove) {
            // Trunks are 90 to 190 pixels apart, so a wider canvas gets more of them rather than
            // wider gaps.
            for (float x = static_cast<float>(rng.Range(20, 80)); x < w_;
                 x += static_cast<float>(rng.Range(90, 190))) {
                trunks_.push_back({x, static_cast<float>(rng.Range(10, 24))});
            }
        }
    }

    Color At(float x, float y) const {
        switch (kind_) {
            case BrushScene::Wheat:
                return Wheat(x, y);
            case BrushScene::Pond:
                return Pond(x, y);
            case BrushScene::Grove:
                return Grove(x, y);
        }
        return {};
    }

    float Angle(float x, float y) const {
        float n = noise_.Fbm(x * 0.004f, y * 0.004f, 3);
        switch (kind_) {
            case BrushScene::Wheat:
                // With y pointing down, -pi / 2 is straight up, and adding 0.45 leans the stalks
                // about 26 degrees to the right. Above the horizon the noise alone turns the
                // strokes.
                return y < h_ * 0.42f ? n * kPi * 1.2f : -kPi / 2 + 0.45f + 0.35f * n;
            case BrushScene::Pond:
                return InPad(x, y) ? n * kPi * 2 : 0.15f * n;
            case BrushScene::Grove:
                return InTrunk(x, y) ? kPi / 2 + 0.1f * n : n * kPi * 1.5f;
        }
        return 0;
    }

  private:
    struct Pad {
        float x, y, r;
        bool flower;
    };
    struct Trunk {
        float x, width;
    };

    bool InPad(float x, float y) const {
        for (const Pad& p : pads_) {
            // A pad is an ellipse 0.45 times as high as it is wide: r = 40 reaches 40 pixels
            // sideways and 18 up or down. Pond repeats this test, so change both together.
            float dx = (x - p.x) / p.r, dy = (y - p.y) / (p.r * 0.45f);
            if (dx * dx + dy * dy < 1) return true;
        }
        return false;
    }
    bool InTrunk(float x, float y) const {
        for (const Trunk& t : trunks_) {
            // The wobble depends on the height and the trunk but not on x, so both sides of a
            // trunk bend together. The width is used as a half width: a value of 20 reaches 14
            // pixels each way at the top and 24 at the bottom.
            float wobble = 6 * noise_.At(y * 0.01f, t.x);
            if (std::abs(x - t.x - wobble) < t.width * (0.7f + 0.5f * y / h_)) return true;
        }
        return false;
    }

    Color Wheat(float x, float y) const {
        float horizon = h_ * 0.42f;
        if (y < horizon) {
            float cloud = noise_.Fbm(x * 0.005f, y * 0.009f, 4);
            Color sky = Mix(FromHex(0x2F5DA8), FromHex(0xA9CBE8), y / horizon);
            return Mix(sky, FromHex(0xF4F1E6), std::clamp(cloud * 1.6f, 0.0f, 0.85f));
        }
        // The noise varies with x alone, which makes the treetops a single line across the
        // picture.
        float trees = horizon + 18 + 14 * noise_.Fbm(x * 0.01f, 3, 3);
        if (y < trees)
            return Mix(FromHex(0x2E4A2A), FromHex(0x51703C),
                       noise_.At(x * 0.05f, y * 0.05f) * 0.5f + 0.5f);
        float ripple = noise_.Fbm(x * 0.006f, y * 0.02f, 3);
        Color gold = Mix(FromHex(0xE2B53E), FromHex(0xF3D67A), 0.5f + 0.5f * ripple);
        return Mix(gold, FromHex(0xB07A22),
                   std::clamp((y - trees) / (h_ - trees) * 0.6f - ripple * 0.3f, 0.0f, 1.0f));
    }

    Color Pond(float x, float y) const {
        for (const Pad& p : pads_) {
            float dx = (x - p.x) / p.r, dy = (y - p.y) / (p.r * 0.45f);
            float d = dx * dx + dy * dy;
            // d is a squared distance, so 0.09 means the flower fills the inner 0.3 of the pad.
            if (p.flower && d < 0.09f) return Mix(FromHex(0xF7C6D9), FromHex(0xE0708F), d / 0.09f);
            if (d < 1) return Mix(FromHex(0x5E9B3E), FromHex(0x2F6B2E), d);
        }
        float light = noise_.Fbm(x * 0.003f, y * 0.012f, 4);
        Color water = Mix(FromHex(0x1E4C6B), FromHex(0x3C8C93), y / h_);
        return Mix(water, FromHex(0xBFE3E0), std::clamp(light * 1.3f, 0.0f, 0.6f));
    }

    Color Grove(float x, float y) const {
        if (InTrunk(x, y))
            return Mix(FromHex(0x3B2A22), FromHex(0x5A4034),
                       noise_.At(x * 0.1f, y * 0.02f) * 0.5f + 0.5f);
        float ground = h_ * 0.78f + 12 * noise_.At(x * 0.01f, 9);
        if (y > ground)
            return Mix(FromHex(0xC0622B), FromHex(0x7A3B1D),
                       noise_.Fbm(x * 0.01f, y * 0.03f, 3) * 0.5f + 0.5f);
        // Leaves fill the upper picture and thin out toward the forest floor; the gaps show a
        // hazy wood behind.
        float depth = std::clamp((h_ * 0.8f - y) / (h_ * 0.45f), 0.0f, 1.0f);
        // depth is 1 above 0.35 of the height and 0 below 0.8. With noise at 0, density is 0.55 at
        // the top, all leaf, and -0.35 at the floor, no leaf; values from 0 to 0.15 blend the leaf
        // edges.
        float density = noise_.Fbm(x * 0.004f, y * 0.005f, 5) + depth * 0.9f - 0.35f;
        Color far = Mix(FromHex(0xD8B08A), FromHex(0x8A5A3E), y / h_);
        float hue =
            std::clamp(0.5f + 0.9f * noise_.Fbm(x * 0.003f + 70, y * 0.003f, 3), 0.0f, 1.0f);
        Color leaf = SampleGradient({{0, FromHex(0xF2C14E)},
                                     {0.35f, FromHex(0xEE8A2F)},
                                     {0.7f, FromHex(0xD9432B)},
                                     {1, FromHex(0x8E1F1A)}},
                                    hue);
        return Mix(far, leaf, std::clamp(density / 0.15f, 0.0f, 1.0f));
    }

    BrushScene kind_;
    float w_, h_;
    Noise noise_;
    std::vector<Pad> pads_;
    std::vector<Trunk> trunks_;
};

// The shared factor changes brightness and the three small shifts change the hue. The result may
// leave the range 0 to 1; Canvas::ToRgba8 clamps it at the end.
Color Jitter(Color c, Rng& rng) {
    float light = static_cast<float>(rng.Range(0.88, 1.1));
    return {c.r * light + static_cast<float>(rng.Range(-0.03, 0.03)),
            c.g * light + static_cast<float>(rng.Range(-0.03, 0.03)),
            c.b * light + static_cast<float>(rng.Range(-0.03, 0.03))};
}

}  // namespace

void PaintBrushField(Canvas& canvas, BrushScene kind, uint64_t seed) {
    Rng rng(seed);
    int w = canvas.Width(), h = canvas.Height();
    Scene scene(kind, w, h, seed);
    // A copy of the scene at 0.9 brightness goes down first, so gaps between strokes show a darker
    // tone of the same place instead of bare canvas.
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x)
            canvas.Set(x, y, Scale(scene.At(x + 0.5f, y + 0.5f), 0.9f));
    }
    // Coarse strokes first, then finer ones, the way the picture would be laid in.
    struct Pass {
        int strokes;
        float width, length;
    };
    for (const Pass& pass : {Pass{2600, 11, 34}, Pass{6000, 7, 22}, Pass{9000, 4, 13}}) {
        for (int i = 0; i < pass.strokes; ++i) {
            // Centres may lie 10 pixels outside the canvas, so the borders are painted as thickly
            // as the middle; Canvas::Blend drops what falls outside.
            float x = static_cast<float>(rng.Range(-10, w + 10)),
                  y = static_cast<float>(rng.Range(-10, h + 10));
            float angle = scene.Angle(x, y) + static_cast<float>(rng.Range(-0.2, 0.2));
            float length = pass.length * static_cast<float>(rng.Range(0.6, 1.3));
            Point a{x - 0.5f * length * std::cos(angle), y - 0.5f * length * std::sin(angle)};
            Point b{x + 0.5f * length * std::cos(angle), y + 0.5f * length * std::sin(angle)};
            // The last argument narrows the stroke to 55% of its width at b, so an 11 pixel stroke
            // ends at about 6.
            canvas.Stroke(a, b, pass.width * static_cast<float>(rng.Range(0.8, 1.2)),
                          Jitter(scene.At(x, y), rng), 0.8f, 0.55f);
        }
    }
}

}  // namespace tools::paintgen
