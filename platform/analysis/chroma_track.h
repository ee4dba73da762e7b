#pragma once
// The chroma track: the strongest pitch class of every long frame.

#include <vector>

#include "platform/analysis/analysis_tracks.h"
#include "platform/analysis/long_frames.h"

namespace engine::analysis {

// A frame without any pitch (silence) keeps the previous frame's note, so a pause in the music
// does not pull the track to A.
std::vector<ChromaFrame> ChromaTrack(const LongFrames& frames);

}  // namespace engine::analysis
