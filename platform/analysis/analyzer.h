#pragma once
// Computes all analysis tracks of a clip on the calling thread. Deterministic: the same clip
// gives the same tracks, bit for bit. AnalysisTask runs it on a worker thread.

#include <optional>

#include "platform/analysis/analysis_tracks.h"
#include "platform/analysis/progress.h"
#include "platform/audio/audio_clip.h"

namespace engine::analysis {

// Raised whenever the tracks a clip gives change, so tracks stored by an older analyser are
// made again.
constexpr int kAnalyzerVersion = 1;

// Clips shorter than this give empty tracks: too short for a tempo or a section.
constexpr double kShortestAnalysedClip = 1.0;  // seconds

// Empty only when `progress` returned false.
std::optional<AnalysisTracks> AnalyzeClip(const audio::AudioClip& clip,
                                          const ProgressCallback& progress = {});

}  // namespace engine::analysis
