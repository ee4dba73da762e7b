#pragma once
// A window of the mono signal that steps forward by a fixed hop. Each step mixes only the samples
// that enter the window: mixing the whole window again at every hop was the analysis' largest
// cost after the transforms.

#include <cstdint>
#include <span>
#include <vector>

#include "platform/analysis/mono_signal.h"

namespace engine::analysis {

class SlidingWindow {
  public:
    // The first window covers frames [first, first + size).
    SlidingWindow(const MonoSignal& signal, int size, int hop, int64_t first);

    std::span<const float> Samples() const { return samples_; }
    void Advance();

  private:
    const MonoSignal& signal_;
    std::vector<float> samples_;
    int hop_;
    int64_t first_;
};

}  // namespace engine::analysis
