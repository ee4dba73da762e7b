/*
 * Reduces each long frame's pitch profile to the index of its largest value.
 */
#include "platform/analysis/chroma_track.h"

#include <algorithm>

namespace engine::analysis {

std::vector<ChromaFrame> ChromaTrack(const LongFrames& frames) {
    std::vector<ChromaFrame> track;
    track.reserve(frames.chroma.size());
    const float length = static_cast<float>(frames.Seconds(1));
    // Silence before the first pitched frame therefore reads as 0, which is A.
    int note = 0;
    for (size_t i = 0; i < frames.chroma.size(); ++i) {
        const auto& profile = frames.chroma[i];
        const auto strongest = std::max_element(profile.begin(), profile.end());
        // Frames with C, silence, E give 3, 3, 7.
        if (*strongest > 0) note = static_cast<int>(strongest - profile.begin());
        track.push_back({static_cast<float>(frames.Seconds(static_cast<double>(i))), length, note});
    }
    return track;
}

}  // namespace engine::analysis
