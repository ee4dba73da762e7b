/*
 * Steps a 64-bit state once per draw and maps the 32-bit output to integer or float ranges, with
 * one shared generator behind the static calls, so a draw by one caller shifts what the next one
 * gets.
 */
#include "platform/engine/random.h"

namespace engine {
namespace {

Random& Shared() {
    static Random shared(0x5EEDu);
    return shared;
}

}  // namespace

Random::Random(uint64_t seed) : state_(seed * 2 + 1) {}

// PCG-XSH-RR 32.
uint32_t Random::NextUInt() {
    const uint64_t old = state_;
    state_ = old * 6364136223846793005ull + 1442695040888963407ull;
    const auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<uint32_t>(old >> 59u);
    // The mask makes the left shift 0 when rot is 0, since shifting a 32-bit value by 32 is
    // undefined.
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int Random::NextRange(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened before subtracting: INT_MIN to INT_MAX spans 4294967295, too large for int.
    const auto span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<int64_t>(NextUInt() % span));
}

float Random::NextRange(float minInclusive, float maxInclusive) {
    // 24 bits fit a float exactly, and the largest draw, 16777215 / 16777215, gives exactly 1.
    const float unit = static_cast<float>(NextUInt() >> 8) / static_cast<float>((1u << 24) - 1);
    return minInclusive + (maxInclusive - minInclusive) * unit;
}

void Random::InitState(uint64_t seed) {
    Shared() = Random(seed);
}
int Random::Range(int minInclusive, int maxExclusive) {
    return Shared().NextRange(minInclusive, maxExclusive);
}
float Random::Range(float minInclusive, float maxInclusive) {
    return Shared().NextRange(minInclusive, maxInclusive);
}
float Random::Value() {
    return Shared().NextRange(0.0f, 1.0f);
}

}  // namespace engine
