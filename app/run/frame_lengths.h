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
    // The engine counts at most 1/3 s of game time a frame while a sound device plays on, so
    // longer frames would put the audio ahead of the song for good: no machine is that slow.
    static constexpr double kLongestMs = 333;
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
