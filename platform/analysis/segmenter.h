#pragma once
// The song's sections: boundaries where the music before and after differ most (novelty of a
// self-similarity measure over pitch and timbre, with a checkerboard kernel). The segments cover
// the whole clip without gaps.

#include <vector>

#include "platform/analysis/analysis_tracks.h"
#include "platform/analysis/long_frames.h"

namespace engine::analysis {

std::vector<Segment> Segments(const LongFrames& frames, double duration);

}  // namespace engine::analysis
