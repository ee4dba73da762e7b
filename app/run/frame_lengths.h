#pragma once
// The lengths of a headless run's virtual frames: one fixed length (`--fps`), or each drawn
// uniformly from a range with the run's seed (`--frame-ms MIN-MAX`), like a loaded machine.

#include "platform/engine/random.h"
#include "platform/engine/result.h"

#include <cstdint>
#include <string>

struct FrameRange {
    double minMs = 0;
    double maxMs = 0;

    static constexpr double kShortestMs = 1;
    static constexpr double kLongestMs = 1000;
    // "MIN-MAX" in milliseconds, kShortestMs <= MIN <= MAX <= kLongestMs; the error says what
    // would be accepted.
    static engine::Result<FrameRange> Parse(const std::string& text);
};

class FrameLengths {
  public:
    explicit FrameLengths(double seconds) : min_(seconds), max_(seconds), random_(0) {}
    FrameLengths(const FrameRange& range, std::uint64_t seed)
        : min_(range.minMs / 1000), max_(range.maxMs / 1000), random_(seed) {}

    double Next();  // seconds

  private:
    double min_, max_;
    engine::Random random_;
};
