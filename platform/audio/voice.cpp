/*
 * Adds one voice's next stretch of sound to a stereo mix. RenderVoice works out how many frames
 * remain, fetches them from the clip directly or through the resampler, mixes them with the
 * voice's volume and moves the position on. Two positions are kept: frame follows what has been
 * played, while feedFrame runs ahead with what the resampler has taken in. Seek sets both to the
 * same place.
 */
#include "platform/audio/voice.h"

#include <algorithm>

namespace engine::audio::detail {
namespace {

// The resampler's input: the clip from feedFrame on, wrapping when looping.
std::span<const float> NextInput(Voice& voice, size_t maxFrames) {
    const int64_t length = voice.ClipFrames();
    if (voice.feedFrame >= length) {
        if (!voice.loop || length == 0) return {};
        voice.feedFrame = 0;
    }
    auto frames = static_cast<size_t>(
        std::min<int64_t>(static_cast<int64_t>(maxFrames), length - voice.feedFrame));
    auto channels = static_cast<size_t>(voice.clip->channels);
    std::span<const float> input(
        voice.clip->samples.data() + static_cast<size_t>(voice.feedFrame) * channels,
        frames * channels);
    voice.feedFrame += static_cast<int64_t>(frames);
    return input;
}

// Same-rate read: the clip's frames from the play position, wrapping when looping.
void CopyFrames(const Voice& voice, std::span<float> out) {
    const AudioClip& clip = *voice.clip;
    const auto channels = static_cast<size_t>(clip.channels);
    const auto length = static_cast<size_t>(voice.ClipFrames());
    size_t at = static_cast<size_t>(voice.frame);
    for (size_t written = 0; written < out.size();) {
        // Only looping voices wrap here, since RenderVoice cuts other requests at the clip's end.
        // From frame 90 of a 100-frame stereo clip, a request for 30 frames copies 20 values, then
        // 40 from the start.
        if (at >= length) at = 0;
        size_t values = std::min(out.size() - written, (length - at) * channels);
        std::copy_n(clip.samples.begin() + static_cast<long>(at * channels), values,
                    out.begin() + static_cast<long>(written));
        written += values;
        at += values / channels;
    }
}

// Output frames until a non-looping clip runs out, or -1 when it outlasts `frames`.
int64_t FramesUntilEnd(const Voice& voice, int64_t frames, int outputRate) {
    if (voice.loop) return -1;
    const int64_t clipRate = voice.clip->frequency;
    // Rounds up, so a partly used last frame still plays. With 3 frames left of a 24000 Hz clip at
    // 48000 Hz this gives 6, or 5 if the remainder is already 24000, half a frame.
    int64_t needed =
        ((voice.ClipFrames() - voice.frame) * outputRate - voice.remainder + clipRate - 1) /
        clipRate;
    return needed <= frames ? needed : -1;
}

void Advance(Voice& voice, int64_t outputFrames, int outputRate) {
    // Whole-number arithmetic keeps the position exact: 512 output frames of a 44100 Hz clip at
    // 48000 Hz move it 470 frames and leave a remainder of 19200.
    voice.remainder += outputFrames * voice.clip->frequency;
    voice.frame += voice.remainder / outputRate;
    voice.remainder %= outputRate;
    if (voice.loop) voice.frame %= voice.ClipFrames();
}

}  // namespace

std::unique_ptr<Resampler> MakeResampler(Voice& voice, int outputRate) {
    if (!voice.clip || voice.clip->frequency == outputRate) return nullptr;
    // The callback holds a reference to the voice, so the voice must stay at the same address for
    // as long as the resampler lives.
    return std::make_unique<Resampler>(
        voice.clip->frequency, outputRate, voice.clip->channels,
        [&voice](size_t maxFrames) { return NextInput(voice, maxFrames); });
}

void Seek(Voice& voice, int64_t frame) {
    voice.frame = frame;
    voice.remainder = 0;
    voice.feedFrame = frame;
}

void RenderVoice(Voice& voice, std::span<float> out, int outputRate, std::span<float> scratch) {
    // Leaving on an empty clip also protects the modulo by clip length in Advance.
    if (!voice.playing || voice.paused || voice.ClipFrames() == 0) return;
    const auto channels = static_cast<size_t>(voice.clip->channels);
    const auto frames = static_cast<int64_t>(out.size() / 2);
    const int64_t untilEnd = FramesUntilEnd(voice, frames, outputRate);
    const auto produced = static_cast<size_t>(untilEnd >= 0 ? untilEnd : frames);

    std::span<float> source = scratch.first(produced * channels);
    if (voice.resampler) {
        size_t got = voice.resampler->Read(source);
        // The resampler may deliver less than asked; silence replaces whatever an earlier use left
        // in the scratch buffer.
        std::fill(source.begin() + static_cast<long>(got * channels), source.end(), 0.0f);
    } else {
        CopyFrames(voice, source);
    }
    for (size_t i = 0; i < produced; ++i) {
        float left = source[i * channels] * voice.volume;
        // For mono this index is the same sample as the left one; for stereo it is the second
        // channel.
        float right = source[i * channels + channels - 1] * voice.volume;
        out[2 * i] += left;
        out[2 * i + 1] += right;
        voice.recent[voice.recentNext] = left;
        voice.recentNext = (voice.recentNext + 1) % voice.recent.size();
    }
    Advance(voice, static_cast<int64_t>(produced), outputRate);
    // A clip that ends exactly on the block's last frame is stopped in this call too.
    if (untilEnd >= 0) {  // played to the end: stop and rewind, ready to play again
        voice.playing = false;
        voice.paused = false;
        Seek(voice, 0);
        voice.resamplerStale = true;
    }
}

}  // namespace engine::audio::detail
