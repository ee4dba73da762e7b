#include "tools/splashgen/splash.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "tools/common/rng.h"

namespace tools::splashgen {
namespace {

constexpr float kPi = 3.14159265f;

struct Tendril {
    float angle, start, end, width;
};
struct Drop {
    float x, y, r;
};

float SegmentDistance(float px, float py, float ax, float ay, float bx, float by, float& t) {
    float dx = bx - ax, dy = by - ay;
    t = std::clamp(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
    return std::hypot(px - ax - t * dx, py - ay - t * dy);
}

}  // namespace

SplashShape MakeSplash(int size, uint64_t seed) {
    assert(size >= 16 && "a splash needs room for its tendrils");
    Rng rng(seed);
    float half = size / 2.0f;
    float reach = half - 2;  // nothing touches the border, so mirrored copies stay whole
    float core = reach * static_cast<float>(rng.Range(0.42, 0.52));

    // The blob's rim: a few low harmonics of random phase around the circle.
    float phase[4], weight[4];
    for (int k = 0; k < 4; ++k) {
        phase[k] = static_cast<float>(rng.Range(0, 2 * kPi));
        weight[k] = static_cast<float>(rng.Range(0.03, 0.1)) / (1 + 0.3f * k);
    }
    std::vector<Tendril> tendrils;
    int tendrilCount = rng.Between(5, 9);
    for (int i = 0; i < tendrilCount; ++i) {
        float angle = 2 * kPi * (i + static_cast<float>(rng.Range(-0.3, 0.3))) / tendrilCount;
        float end = reach * static_cast<float>(rng.Range(0.7, 0.86));
        tendrils.push_back(
            {angle, core * 0.7f, end, core * static_cast<float>(rng.Range(0.18, 0.32))});
    }
    std::vector<Drop> drops;
    for (const Tendril& t : tendrils) {  // a drop at the tip of every tendril
        float r = t.width * 0.7f;
        float at = std::min(t.end + r * 0.6f, reach - r);
        drops.push_back({at * std::cos(t.angle), at * std::sin(t.angle), r});
    }
    int looseCount = rng.Between(5, 11);
    for (int i = 0; i < looseCount; ++i) {
        float r = core * static_cast<float>(rng.Range(0.06, 0.16));
        float at = static_cast<float>(rng.Range(core * 1.25, reach - r));
        float angle = static_cast<float>(rng.Range(0, 2 * kPi));
        drops.push_back({at * std::cos(angle), at * std::sin(angle), r});
    }

    SplashShape shape{
        size, std::vector<uint8_t>(static_cast<size_t>(size) * static_cast<size_t>(size) * 4)};
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            float px = x + 0.5f - half, py = y + 0.5f - half;
            float angle = std::atan2(py, px);
            float rim = 1;
            for (int k = 0; k < 4; ++k)
                rim += weight[k] * std::sin((k + 2) * angle + phase[k]);
            float distance = std::hypot(px, py) - core * rim;  // negative inside
            for (const Tendril& t : tendrils) {
                float along;
                float ax = t.start * std::cos(t.angle), ay = t.start * std::sin(t.angle);
                float bx = t.end * std::cos(t.angle), by = t.end * std::sin(t.angle);
                float d = SegmentDistance(px, py, ax, ay, bx, by, along);
                distance = std::min(distance, d - t.width * (1 - 0.65f * along));
            }
            for (const Drop& d : drops)
                distance = std::min(distance, std::hypot(px - d.x, py - d.y) - d.r);
            float alpha = std::clamp(0.5f - distance, 0.0f, 1.0f);
            uint8_t* p = &shape.rgba[(static_cast<size_t>(y) * static_cast<size_t>(size) +
                                      static_cast<size_t>(x)) *
                                     4];
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<uint8_t>(std::lround(alpha * 255));
        }
    }
    return shape;
}

}  // namespace tools::splashgen
