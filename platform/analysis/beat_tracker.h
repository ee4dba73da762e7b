#pragma once
// Beats and tempo from the sharp onset detection function: qm-dsp's tempo tracker (Viterbi over
// comb-filtered autocorrelations) gives the period in whole frames, the autocorrelation refines it
// to a fraction of a frame, and dynamic programming places the beats. Beats are kept only where
// the music is: from a quarter period before the first onset to a quarter period after the last,
// since the search would go on beating through a silent or ringing end.

#include <vector>

#include "platform/analysis/analysis_tracks.h"
#include "platform/analysis/onset_function.h"

namespace engine::analysis {

struct BeatTrack {
    std::vector<float> beats;  // seconds, ascending
    float tempo = 0;           // bpm of the song's beat period; 0 without two beats
};

// `onsets`: the song's onsets, ascending.
BeatTrack TrackBeats(const OnsetFunction& function, const std::vector<Onset>& onsets);

}  // namespace engine::analysis
