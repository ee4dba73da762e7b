#pragma once
// Picks the onsets, the starts of notes and hits, from the onset detection functions: local
// maxima that stand out from the recent average. Sharp peaks are onsets as they are; a soft peak
// is moved back to where its rise starts, and is dropped when it is a sharp onset's note or the
// swell of the note before.

#include <vector>

#include "platform/analysis/analysis_tracks.h"
#include "platform/analysis/onset_function.h"

namespace engine::analysis {

// Strengths are peak heights relative to the strongest peak of the same detection function (0–1].
std::vector<Onset> PickOnsets(const OnsetFunction& function);

}  // namespace engine::analysis
