#pragma once
// The onset detection function: how much new energy each short frame brings, on a log-frequency,
// log-magnitude scale (spectral flux against a frequency-smeared previous frame, so vibrato and
// slides do not read as onsets). Onsets and beats are both picked from it.

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/analysis/mono_signal.h"
#include "platform/analysis/progress.h"

namespace engine::analysis {

struct OnsetFunction {
    std::vector<float> values;  // one per hop; frame i is centred on sample i * hop
    int hop = 0;
    int rate = 0;

    double FrameTime(double frame) const { return frame * hop / rate; }
};

// The hop for a sample rate: about 11.6 ms, which the beat tracker's tempo range assumes.
int OnsetHop(int rate);

// Empty when `progress` asked to stop.
std::optional<OnsetFunction> ComputeOnsetFunction(const MonoSignal& signal,
                                                  const StageProgress& progress);

}  // namespace engine::analysis
