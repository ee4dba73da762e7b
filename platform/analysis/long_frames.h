#pragma once
// Features of long frames (about 186 ms windows, 93 ms apart): a pitch-class profile, which needs
// the frequency resolution of a long window, and coarse band energies for the song's timbre.
// The chroma track and the segmenter read them.

#include <array>
#include <optional>
#include <vector>

#include "platform/analysis/mono_signal.h"
#include "platform/analysis/progress.h"

namespace engine::analysis {

constexpr int kPitchClasses = 12;
constexpr int kTimbreBands = 8;

struct LongFrames {
    int hop = 0;  // frame i covers samples [i * hop, (i + 1) * hop)
    int rate = 0;
    // Pitch-class weights, index 0 = A.
    std::vector<std::array<float, kPitchClasses>> chroma;
    // log10 energy in octave bands from 62.5 Hz up.
    std::vector<std::array<float, kTimbreBands>> timbre;

    double Seconds(double frames) const { return frames * hop / rate; }
};

// Empty when `progress` asked to stop.
std::optional<LongFrames> ComputeLongFrames(const MonoSignal& signal,
                                            const StageProgress& progress);

// Pitch class (0 = A) of a frequency in Hz, to the nearest equal-tempered semitone of A = 440 Hz.
int PitchClassOf(double hz);

}  // namespace engine::analysis
