#include <algorithm>
#include <cmath>
#include <string>

#include "platform/audio/decode_steps.h"
#include "platform/audio/decoder.h"

namespace engine::audio::detail {

std::string LayoutProblem(int channels, int frequency) {
    if (channels < 1 || channels > 2) {
        return "has " + std::to_string(channels) + " channels; only mono and stereo are supported";
    }
    if (frequency < kMinClipFrequency || frequency > kMaxClipFrequency) {
        return "has a sample rate of " + std::to_string(frequency) +
               " Hz; supported rates are 8000 to 96000 Hz";
    }
    return {};
}

void SanitiseSamples(AudioClip& clip) {
    for (float& sample : clip.samples) {
        sample = std::isfinite(sample) ? std::clamp(sample, -1.0f, 1.0f) : 0.0f;
    }
}

size_t MaxFrames(int frequency) {
    return static_cast<size_t>(kMaxClipSeconds * frequency);
}

}  // namespace engine::audio::detail
