#pragma once
// Onset detection functions: how much new energy each short frame brings, on a log-frequency,
// log-magnitude scale, against a frequency-smeared earlier spectrum so vibrato and slides do not
// read as onsets. Two of them: `sharp` compares neighbouring frames of a 46 ms window and finds
// struck notes to the frame; `soft` compares a 70 ms moving average of a 93 ms window with the
// loudest of the averages 46-300 ms before it. It finds the slow attacks of bowed, blown and pad
// sounds: their rise per frame drowns in the noise of `sharp`, the long window parts a new note
// from the partials of the one before, and the loudest earlier average hides tremolo and chorus,
// which only return a band to a level it has just had.

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/analysis/mono_signal.h"
#include "platform/analysis/progress.h"

namespace engine::analysis {

struct OnsetFunction {
    std::vector<float> sharp;  // one per hop; frame i is centred on sample i * hop
    std::vector<float> soft;   // same frames; a peak here lags its onset (see the picker)
    std::vector<float> level;  // same frames; RMS of the short window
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
