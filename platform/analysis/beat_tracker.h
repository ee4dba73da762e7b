#pragma once
// Beats and tempo from the onset detection function (qm-dsp's tempo tracker: a tempo path by
// Viterbi over comb-filtered autocorrelations, then beats by dynamic programming).

#include <vector>

#include "platform/analysis/onset_function.h"

namespace engine::analysis {

struct BeatTrack {
    std::vector<float> beats;  // seconds, ascending
    float tempo = 0;           // bpm from the median beat interval; 0 without two beats
};

BeatTrack TrackBeats(const OnsetFunction& function, double duration);

}  // namespace engine::analysis
