/*
 * Renders a square icon by testing sample points against shapes in unit coordinates, so the same
 * shapes serve each pixel size. DrawIcon lays a grid of samples over each pixel, Sample gives each
 * one a colour and a coverage of 0 or 1, and the totals become bytes whose colour is not
 * multiplied by alpha.
 */
#include "tools/icongen/icon.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tools::icongen {

namespace {

struct Colour {
    float r, g, b;
};

constexpr Colour kTile{0.06f, 0.09f, 0.20f};
constexpr Colour kPaint{0.88f, 0.22f, 0.47f};
constexpr Colour kPaddle{0.93f, 0.95f, 1.0f};
constexpr int kSamples = 4;  // per axis

// Shapes in unit coordinates: x right, y down, the tile from 0 to 1.
bool InTile(float x, float y) {
    constexpr float kInset = 0.04f, kRadius = 0.2f;
    // (cx, cy) is the nearest point of the inner square from 0.24 to 0.76. Beside a straight edge
    // one difference is zero, so the circle test rounds just the corners.
    const float cx = std::clamp(x, kInset + kRadius, 1 - kInset - kRadius);
    const float cy = std::clamp(y, kInset + kRadius, 1 - kInset - kRadius);
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= kRadius * kRadius && x >= kInset &&
           x <= 1 - kInset && y >= kInset && y <= 1 - kInset;
}

// A round drop with a point on top: a disc and the triangle tangent to it.
bool InDrop(float x, float y) {
    constexpr float kX = 0.5f, kY = 0.48f, kRadius = 0.17f, kTipY = 0.14f;
    if ((x - kX) * (x - kX) + (y - kY) * (y - kY) <= kRadius * kRadius) return true;
    if (y < kTipY || y > kY) return false;
    // The half width grows evenly from 0 at the tip to the full radius level with the disc's
    // centre: y = 0.31 is halfway, giving 0.085.
    const float halfWidth = kRadius * (y - kTipY) / (kY - kTipY);
    return std::abs(x - kX) <= halfWidth;
}

bool InPaddle(float x, float y) {
    constexpr float kLeft = 0.24f, kRight = 0.76f, kTop = 0.74f, kBottom = 0.82f, kRadius = 0.04f;
    const float cx = std::clamp(x, kLeft + kRadius, kRight - kRadius);
    const float cy = std::clamp(y, kTop + kRadius, kBottom - kRadius);
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= kRadius * kRadius;
}

// The colour and coverage of one sample.
std::array<float, 4> Sample(float x, float y) {
    if (!InTile(x, y)) return {0, 0, 0, 0};
    const Colour c = InDrop(x, y) ? kPaint : InPaddle(x, y) ? kPaddle : kTile;
    return {c.r, c.g, c.b, 1};
}

uint8_t Byte(float value) {
    return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
}

}  // namespace

std::vector<uint8_t> DrawIcon(int size) {
    std::vector<uint8_t> rgba(static_cast<size_t>(size) * size * 4);
    const float step = 1.0f / static_cast<float>(size * kSamples);
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            std::array<float, 4> sum{};
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    // The added half puts each sample in the middle of its sub-cell; at size 32
                    // the first lies at 0.5 / 128.
                    const float x = (static_cast<float>(px * kSamples + sx) + 0.5f) * step;
                    const float y = (static_cast<float>(py * kSamples + sy) + 0.5f) * step;
                    const std::array<float, 4> s = Sample(x, y);
                    // Colours weighted by coverage, so edges blend into transparency cleanly.
                    for (int i = 0; i < 3; ++i)
                        sum[i] += s[i] * s[3];
                    sum[3] += s[3];
                }
            }
            uint8_t* pixel = &rgba[(static_cast<size_t>(py) * size + px) * 4];
            const float coverage = sum[3];
            // Dividing by the coverage undoes the weighting. A pixel with 4 of its 16 samples in
            // the tile keeps the full tile colour and gets alpha 0.25, stored as 64.
            for (int i = 0; i < 3; ++i)
                pixel[i] = coverage > 0 ? Byte(sum[i] / coverage) : 0;
            pixel[3] = Byte(coverage / (kSamples * kSamples));
        }
    }
    return rgba;
}

}  // namespace tools::icongen
