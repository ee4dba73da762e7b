#pragma once
// Beats and tempo from the sharp onset detection function: qm-dsp's tempo tracker (Viterbi over
// comb-filtered autocorrelations) gives the period in whole frames, the autocorrelation refines it
// to a fraction of a frame, and dynamic programming places the beats.

#include <vector>

#include "platform/analysis/onset_function.h"

namespace engine::analysis {

struct BeatTrack {
    std::vector<float> beats;  // seconds, ascending
    float tempo = 0;           // bpm of the song's beat period; 0 without two beats
};

BeatTrack TrackBeats(const OnsetFunction& function, double duration);

}  // namespace engine::analysis
