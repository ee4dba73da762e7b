#pragma once
// Smooth value noise from a seeded lattice hash: the same seed gives the same field everywhere.

#include <cstdint>

namespace tools::paintgen {

class Noise {
  public:
    explicit Noise(uint64_t seed) : seed_(seed) {}
    // About [-1, 1], smooth, one feature per unit.
    float At(float x, float y) const;
    // Sum of `octaves` layers, each twice as fine and half as strong; about [-1, 1].
    float Fbm(float x, float y, int octaves) const;

  private:
    float Lattice(int x, int y) const;
    uint64_t seed_;
};

}  // namespace tools::paintgen
