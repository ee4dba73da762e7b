/*
 * Hashes whole-number grid points into repeatable values, blends them smoothly between points, and
 * stacks finer copies for detail.
 */
#include "tools/paintgen/noise.h"

#include <cmath>

namespace tools::paintgen {

float Noise::Lattice(int x, int y) const {
    uint64_t h = seed_ ^ (static_cast<uint64_t>(static_cast<uint32_t>(x)) * 0x9E3779B97F4A7C15ull) ^
                 (static_cast<uint64_t>(static_cast<uint32_t>(y)) * 0xC2B2AE3D27D4EB4Full);
    h = (h ^ (h >> 31)) * 0xBF58476D1CE4E5B9ull;
    h = (h ^ (h >> 29)) * 0x94D049BB133111EBull;
    h ^= h >> 32;
    // The low 24 bits, 0 to 16777215, map onto -1 to 1.
    return static_cast<float>(h & 0xFFFFFF) / 8388607.5f - 1.0f;
}

float Noise::At(float x, float y) const {
    // Floor keeps cells even below zero: -0.3 falls in cell -1 at 0.7, where a plain cast would
    // pick cell 0.
    float fx = std::floor(x), fy = std::floor(y);
    int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    float tx = x - fx, ty = y - fy;
    // This easing has zero slope at both ends, so cell borders leave no creases.
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    float top = Lattice(ix, iy) + (Lattice(ix + 1, iy) - Lattice(ix, iy)) * tx;
    float bottom = Lattice(ix, iy + 1) + (Lattice(ix + 1, iy + 1) - Lattice(ix, iy + 1)) * tx;
    return top + (bottom - top) * ty;
}

float Noise::Fbm(float x, float y, int octaves) const {
    float sum = 0, amplitude = 0.5f, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += amplitude * At(x, y);
        norm += amplitude;
        x = x * 2.03f + 17.1f;
        y = y * 2.03f + 5.3f;
        amplitude *= 0.5f;
    }
    // Dividing by the summed weights, 0.875 for three octaves, keeps the range; `octaves` must be
    // at least 1.
    return sum / norm;
}

}  // namespace tools::paintgen
