#pragma once
// Value noise that repeats: the lattice wraps every `period` cells, so a texture made from it
// tiles without a seam. Each finer octave doubles both the frequency and the period.

#include <cstdint>

namespace tools::texgen {

class TileNoise {
  public:
    TileNoise(uint64_t seed, int periodX, int periodY)
        : seed_(seed), periodX_(periodX), periodY_(periodY) {}
    // About [-1, 1], one feature per lattice cell; x in [0, periodX) covers one tile.
    float At(float x, float y) const { return At(x, y, periodX_, periodY_); }
    // `octaves` layers, each twice as fine and half as strong; about [-1, 1].
    float Fbm(float x, float y, int octaves) const;

  private:
    float At(float x, float y, int periodX, int periodY) const;
    float Lattice(int x, int y) const;
    uint64_t seed_;
    int periodX_, periodY_;
};

}  // namespace tools::texgen
