/*
 * Computes repeating noise without a stored table: Lattice hashes a seed and a cell corner into a
 * value, At blends the four corners around a point, and Fbm sums At over finer layers. Corners are
 * wrapped before hashing, which is what makes opposite edges agree.
 */
#include "tools/texgen/tile_noise.h"

#include <cmath>

namespace tools::texgen {

float TileNoise::Lattice(int x, int y) const {
    uint64_t h = seed_ ^ (static_cast<uint64_t>(static_cast<uint32_t>(x)) * 0x9E3779B97F4A7C15ull) ^
                 (static_cast<uint64_t>(static_cast<uint32_t>(y)) * 0xC2B2AE3D27D4EB4Full);
    h = (h ^ (h >> 31)) * 0xBF58476D1CE4E5B9ull;
    h = (h ^ (h >> 29)) * 0x94D049BB133111EBull;
    h ^= h >> 32;
    // The low 24 bits run from 0 to 16777215, so the division gives 0 to 2 and the result spans -1
    // to 1.
    return static_cast<float>(h & 0xFFFFFF) / 8388607.5f - 1.0f;
}

float TileNoise::At(float x, float y, int periodX, int periodY) const {
    const float fx = std::floor(x), fy = std::floor(y);
    // The second % is for negative cells: with period 4, -1 becomes 3.
    auto wrap = [](int i, int period) { return ((i % period) + period) % period; };
    const int x0 = wrap(static_cast<int>(fx), periodX), x1 = wrap(x0 + 1, periodX);
    const int y0 = wrap(static_cast<int>(fy), periodY), y1 = wrap(y0 + 1, periodY);
    float tx = x - fx, ty = y - fy;
    // Eases the blend so its slope is zero at the corners, which hides creases between cells.
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    const float top = Lattice(x0, y0) + (Lattice(x1, y0) - Lattice(x0, y0)) * tx;
    const float bottom = Lattice(x0, y1) + (Lattice(x1, y1) - Lattice(x0, y1)) * tx;
    return top + (bottom - top) * ty;
}

float TileNoise::Fbm(float x, float y, int octaves) const {
    float sum = 0, amplitude = 0.5f, norm = 0;
    int px = periodX_, py = periodY_;
    for (int i = 0; i < octaves; ++i) {
        sum += amplitude * At(x, y, px, py);
        norm += amplitude;
        x *= 2;
        y *= 2;
        px *= 2;
        py *= 2;
        amplitude *= 0.5f;
    }
    // Dividing by the summed amplitudes, 0.875 for three octaves, keeps the range independent of
    // the count. `octaves` must be at least 1, or this is 0 / 0.
    return sum / norm;
}

}  // namespace tools::texgen
