/*
 * Averages a window's channels into one, with a separate path for stereo; only the part inside the
 * clip is written over a zeroed buffer.
 */
#include "platform/analysis/mono_signal.h"

#include <algorithm>

namespace engine::analysis {

void MonoSignal::Read(int64_t first, std::span<float> out) const {
    const int64_t count = static_cast<int64_t>(out.size());
    const int64_t begin = std::clamp<int64_t>(first, 0, FrameCount());
    const int64_t end = std::clamp<int64_t>(first + count, 0, FrameCount());
    std::fill(out.begin(), out.end(), 0.0f);
    const int64_t frames = end - begin;
    // Must come before `mono` is formed: for a window wholly outside the clip, begin - first may
    // point beyond `out`.
    if (frames <= 0) return;
    const int channels = clip_.channels;
    const float* samples = clip_.samples.data();
    // With first = -100 and 256 samples, out[0..99] stay zero and clip frame 0 lands in out[100].
    float* mono = out.data() + (begin - first);
    if (channels == 2) {  // most songs; a loop the compiler can vectorise
        const float* pair = samples + begin * 2;
        for (int64_t i = 0; i < frames; ++i)
            mono[i] = (pair[2 * i] + pair[2 * i + 1]) * 0.5f;
        return;
    }
    const float scale = 1.0f / static_cast<float>(channels);
    for (int64_t i = 0; i < frames; ++i) {
        const float* sample = samples + (begin + i) * channels;
        float sum = 0;
        for (int c = 0; c < channels; ++c)
            sum += sample[c];
        mono[i] = sum * scale;
    }
}

}  // namespace engine::analysis
