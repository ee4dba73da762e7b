#pragma once
// Splash silhouettes: a solid, lumpy blob of paint with short tapered arms ending in beads and
// loose droplets thrown around it. The mask lives in the alpha channel (white RGB, a soft edge
// about two pixels wide); the canvas treats alpha > 0.5 as paint.
//
// The blob's rim never comes closer to the centre than `coreRadius` × (1 - kRimDepth): the
// canvas lays splashes out on a grid, and a rim that reaches past every cell's half diagonal
// leaves no white between neighbours once all of them have landed.

#include <cstdint>
#include <vector>

namespace tools::splashgen {

// How far the rim's lumps dip below the core radius, as a share of it.
inline constexpr float kRimDepth = 0.12f;

struct SplashPlan {
    float coreRadius;  // pixels
    float rotation;    // radians: turns the arms and lumps, so shapes differ beyond mirroring
    uint64_t seed;
};

struct SplashShape {
    int size;  // width = height, in pixels
    std::vector<uint8_t> rgba;
};

// The side of the square that holds a splash of this core radius, arms and droplets included.
int SplashSize(float coreRadius);

SplashShape MakeSplash(const SplashPlan& plan);

}  // namespace tools::splashgen
