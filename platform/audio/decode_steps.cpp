#include <algorithm>
#include <cmath>
#include <cstdio>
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

namespace {

// A stated length is not memory to reserve: a damaged header may claim days of audio, and a cut
// file still states its whole length. Room is held to what the file's bytes plausibly decode
// to: a 128 kbps stereo mp3 or Ogg gives 5.5 values a byte, a FLAC of music about 1. A clip that
// decodes to more (a low bitrate, a FLAC of silence) grows as it is decoded.
constexpr size_t kMostValuesPerFileByte = 8;

}  // namespace

size_t ValuesToReserve(int64_t statedFrames, int channels, int frequency, size_t fileBytes) {
    if (statedFrames <= 0 || channels <= 0) return 0;
    const size_t frames =
        std::min(static_cast<uint64_t>(statedFrames), static_cast<uint64_t>(MaxFrames(frequency)));
    return std::min(frames * static_cast<size_t>(channels), fileBytes * kMostValuesPerFileByte);
}

std::string SecondsText(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f s", seconds);
    return text;
}

}  // namespace engine::audio::detail
