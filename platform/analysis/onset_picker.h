#pragma once
// Picks the onsets, the starts of notes and hits, from the onset detection function: local
// maxima that stand out from the recent average.

#include <vector>

#include "platform/analysis/analysis_tracks.h"
#include "platform/analysis/onset_function.h"

namespace engine::analysis {

// Strengths are peak heights relative to the strongest peak of the same detection function (0–1].
std::vector<Onset> PickOnsets(const OnsetFunction& function);

}  // namespace engine::analysis
