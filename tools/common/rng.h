#pragma once
// The asset tools' random source. Every mapping from raw bits to numbers is written here, so
// a seed gives the same assets on every machine and library version.

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tools {

class Rng {
  public:
    explicit Rng(uint64_t seed) : state_(seed) {}

    // SplitMix64: tiny, fast, and every seed (0 included) gives a full-quality stream.
    uint64_t Next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // [0, 1) with 53 random bits.
    double Uniform() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }
    double Range(double lo, double hi) { return lo + (hi - lo) * Uniform(); }

    // [0, n); the modulo bias is below 2^-40 for the small n the tools use.
    int Below(int n) {
        assert(n > 0 && "Rng::Below needs a positive bound");
        return static_cast<int>(Next() % static_cast<uint64_t>(n));
    }
    // [lo, hi], both ends included.
    int Between(int lo, int hi) { return lo + Below(hi - lo + 1); }
    bool Chance(double p) { return Uniform() < p; }

    template <class T>
    const T& Pick(const std::vector<T>& items) {
        assert(!items.empty() && "Rng::Pick needs a non-empty list");
        return items[static_cast<size_t>(Below(static_cast<int>(items.size())))];
    }

    // An independent stream, so adding draws in one part leaves the others unchanged.
    Rng Fork(uint64_t salt) { return Rng(Next() ^ (salt * 0xD1B54A32D192ED03ull)); }

  private:
    uint64_t state_;
};

}  // namespace tools
