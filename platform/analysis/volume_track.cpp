/*
 * Cuts the signal into blocks laid end to end and gives each its start time in seconds and its
 * root mean square level; an empty signal gives an empty track.
 */
#include "platform/analysis/volume_track.h"

#include <algorithm>
#include <cmath>

namespace engine::analysis {
namespace {
constexpr double kFrameSeconds = 2048.0 / 44100.0;
}

std::vector<VolumeFrame> VolumeTrack(const MonoSignal& signal) {
    // At 48000 Hz a block is 2229 frames. The minimum of 1 keeps the loop below moving at very low
    // rates.
    const int64_t hop = std::max<int64_t>(1, std::lround(signal.Rate() * kFrameSeconds));
    std::vector<VolumeFrame> track;
    std::vector<float> samples(static_cast<size_t>(hop));
    for (int64_t first = 0; first < signal.FrameCount(); first += hop) {
        // The last block may be shorter; it is averaged over its own count, so its level is not
        // diluted.
        const int64_t count = std::min(hop, signal.FrameCount() - first);
        signal.Read(first, std::span(samples).first(static_cast<size_t>(count)));
        double sum = 0;
        for (int64_t i = 0; i < count; ++i)
            sum += samples[static_cast<size_t>(i)] * samples[static_cast<size_t>(i)];
        track.push_back({static_cast<float>(static_cast<double>(first) / signal.Rate()),
                         static_cast<float>(std::sqrt(sum / static_cast<double>(count)))});
    }
    return track;
}

}  // namespace engine::analysis
