#pragma once
// The engine's process-wide random source (the game treats it as the engine's static one).
// Deterministic for a seed on every platform: a fixed generator and fixed mappings.
// Integer ranges exclude the upper bound; float ranges include both bounds.

#include <cstdint>

namespace engine {

class Random {
  public:
    static void InitState(uint64_t seed);
    static int Range(int minInclusive, int maxExclusive);  // min when max <= min
    static float Range(float minInclusive, float maxInclusive);
    static float Value();  // [0, 1]

    // A generator of its own, for code that must not disturb the shared sequence.
    explicit Random(uint64_t seed);
    uint32_t NextUInt();
    int NextRange(int minInclusive, int maxExclusive);
    float NextRange(float minInclusive, float maxInclusive);

  private:
    uint64_t state_;
};

}  // namespace engine
