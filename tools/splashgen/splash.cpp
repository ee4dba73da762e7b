/*
 * Turns a seed, a core radius and a rotation into a square white image whose alpha channel holds a
 * paint splash. PlanSplat makes the random choices up front and stores them as waves, arms and
 * discs. SignedDistance merges these into one distance per pixel, and MakeSplash maps that
 * distance to alpha. Shape lengths scale with the core radius, while the soft edge keeps a fixed
 * width in pixels.
 */
#include "tools/splashgen/splash.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "tools/common/rng.h"

namespace tools::splashgen {
namespace {

constexpr float kPi = 3.14159265f;
// Droplets set this bound: a centre at up to 1.7 core radii plus a radius of up to 0.1. SplashSize
// relies on it, so longer arms or larger droplets need a larger value, or the image cuts them off.
constexpr float kReach = 1.8f;   // of the core radius: the farthest arm tip or droplet
constexpr float kEdgeWidth = 2;  // pixels over which alpha falls from 1 to 0

struct Wave {
    int frequency;
    float weight, phase;
};
struct Arm {
    float angle, length, baseWidth, tipWidth;
};
struct Disc {
    float x, y, r;
};

// `t` returns where the nearest point lies, 0 at a and 1 at b, so the caller can taper the width.
// The ends must differ or this divides by zero; arms run from 0.6 to at least 1.2 core radii.
float SegmentDistance(float px, float py, float ax, float ay, float bx, float by, float& t) {
    const float dx = bx - ax, dy = by - ay;
    t = std::clamp(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
    return std::hypot(px - ax - t * dx, py - ay - t * dy);
}

// Broad lumps and a ripple of small ones; their weights together stay within kRimDepth, so the
// rim dips at most that far below the core radius.
std::vector<Wave> RimWaves(Rng& rng) {
    std::vector<Wave> waves;
    float total = 0;
    // Steps through 3 to 9 by ones, then 11, 13, 15 and 17. The frequencies must be whole for the
    // rim to close where atan2 jumps from pi to -pi.
    for (int frequency = 3; frequency <= 17; frequency += frequency < 9 ? 1 : 2) {
        const float weight =
            static_cast<float>(rng.Range(0.4, 1.0)) / static_cast<float>(frequency);
        waves.push_back({frequency, weight, static_cast<float>(rng.Range(0, 2 * kPi))});
        total += weight;
    }
    for (Wave& wave : waves)
        wave.weight *= kRimDepth / total;
    return waves;
}

struct Splat {
    float core;
    std::vector<Wave> rim;
    std::vector<Arm> arms;
    std::vector<Disc> beads;  // arm tips and loose droplets
};

// The order of the draws is part of the result: adding or moving one changes the shapes that
// existing seeds give.
Splat PlanSplat(const SplashPlan& plan) {
    Rng rng(plan.seed);
    Splat splat{plan.coreRadius, RimWaves(rng), {}, {}};
    const float core = plan.coreRadius;
    const int armCount = rng.Between(5, 8);
    for (int i = 0; i < armCount; ++i) {
        // An arm strays at most 0.3 of a slot, so neighbours stay at least 0.4 slots apart: with 5
        // arms, 28.8 of 72 degrees.
        const float angle =
            plan.rotation + 2 * kPi *
                                (static_cast<float>(i) + static_cast<float>(rng.Range(-0.3, 0.3))) /
                                static_cast<float>(armCount);
        const Arm arm{angle, core * static_cast<float>(rng.Range(1.2, 1.55)),
                      core * static_cast<float>(rng.Range(0.3, 0.45)),
                      core * static_cast<float>(rng.Range(0.1, 0.16))};
        splat.arms.push_back(arm);
        const float bead = arm.tipWidth * 0.8f;
        splat.beads.push_back({arm.length * std::cos(angle), arm.length * std::sin(angle), bead});
    }
    const int dropletCount = rng.Between(6, 12);
    for (int i = 0; i < dropletCount; ++i) {
        const float r = core * static_cast<float>(rng.Range(0.04, 0.1));
        const float at = core * static_cast<float>(rng.Range(1.2, kReach - 0.1));
        const float angle = plan.rotation + static_cast<float>(rng.Range(0, 2 * kPi));
        splat.beads.push_back({at * std::cos(angle), at * std::sin(angle), r});
    }
    return splat;
}

// The union of two distances with a fillet of about `k` pixels where they meet, so arms and
// beads grow out of the blob as paint would rather than being stuck on.
float SmoothUnion(float a, float b, float k) {
    // Where the distances differ by k or more, this is the plain minimum. Where they are equal, h
    // is 0.5 and the result is k / 4 lower: 2.5 pixels for k = 10.
    const float h = std::clamp(0.5f + 0.5f * (b - a) / k, 0.0f, 1.0f);
    return b + (a - b) * h - k * h * (1 - h);
}

// Negative inside the paint, in pixels.
float SignedDistance(const Splat& splat, float px, float py) {
    const float angle = std::atan2(py, px);
    float rim = 1;
    for (const Wave& wave : splat.rim)
        rim += wave.weight * std::sin(static_cast<float>(wave.frequency) * angle + wave.phase);
    float distance = std::hypot(px, py) - splat.core * rim;
    const float fillet = splat.core * 0.2f;
    for (const Arm& arm : splat.arms) {
        // Starts well inside the rim, which stays at least 0.88 core radii out, so no gap opens at
        // the arm's root.
        const float start = splat.core * 0.6f;
        const float c = std::cos(arm.angle), s = std::sin(arm.angle);
        float along;
        const float d =
            SegmentDistance(px, py, start * c, start * s, arm.length * c, arm.length * s, along);
        const float width = arm.baseWidth + (arm.tipWidth - arm.baseWidth) * along;
        distance = SmoothUnion(distance, d - width / 2, fillet);
    }
    for (const Disc& bead : splat.beads) {
        distance = std::min(distance, std::hypot(px - bead.x, py - bead.y) - bead.r);
    }
    return distance;
}

}  // namespace

int SplashSize(float coreRadius) {
    // The 2 spare pixels on each side leave room for the soft edge. A core radius of 9 reaches
    // 16.2, rounded up to 17, so the side is 38.
    return 2 * (static_cast<int>(std::ceil(coreRadius * kReach)) + 2);
}

SplashShape MakeSplash(const SplashPlan& plan) {
    assert(plan.coreRadius >= 8 && "a splash needs room for its arms");
    const Splat splat = PlanSplat(plan);
    const int size = SplashSize(plan.coreRadius);
    const float half = static_cast<float>(size) / 2;
    SplashShape shape{
        size, std::vector<uint8_t>(static_cast<size_t>(size) * static_cast<size_t>(size) * 4)};
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float distance = SignedDistance(splat, static_cast<float>(x) + 0.5f - half,
                                                  static_cast<float>(y) + 0.5f - half);
            // A distance of 0 gives 0.5, stored as 128; one pixel inside gives 1 and one pixel
            // outside gives 0.
            const float alpha = std::clamp(0.5f - distance / kEdgeWidth, 0.0f, 1.0f);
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
