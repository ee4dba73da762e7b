#pragma once
// The volume track: RMS of the mono mix in frames of about 46 ms.

#include <vector>

#include "platform/analysis/analysis_tracks.h"
#include "platform/analysis/mono_signal.h"

namespace engine::analysis {

std::vector<VolumeFrame> VolumeTrack(const MonoSignal& signal);

}  // namespace engine::analysis
