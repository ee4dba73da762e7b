#include "platform/analysis/mono_signal.h"

#include <algorithm>

namespace engine::analysis {

void MonoSignal::Read(int64_t first, std::span<float> out) const {
    const int64_t count = static_cast<int64_t>(out.size());
    const int64_t begin = std::clamp<int64_t>(first, 0, FrameCount());
    const int64_t end = std::clamp<int64_t>(first + count, 0, FrameCount());
    std::fill(out.begin(), out.end(), 0.0f);
    const int channels = clip_.channels;
    const float scale = 1.0f / static_cast<float>(channels);
    for (int64_t frame = begin; frame < end; ++frame) {
        const float* sample = clip_.samples.data() + frame * channels;
        float sum = 0;
        for (int c = 0; c < channels; ++c)
            sum += sample[c];
        out[static_cast<size_t>(frame - first)] = sum * scale;
    }
}

}  // namespace engine::analysis
