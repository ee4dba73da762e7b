/*
 * Renders the registered voices into stereo blocks and holds the output rate and latency. Mix
 * keeps the mutex for the whole block, so MixChunk reads outputRate_ directly instead of locking
 * again through OutputRate(). SetOutputRate copies the voice list under the lock, builds
 * resamplers outside it, then swaps them in under it.
 */
#include "platform/audio/mixer.h"

#include <algorithm>
#include <cassert>

namespace engine::audio {

Mixer::Mixer(int outputRate) : outputRate_(outputRate) {
    assert(outputRate > 0 && "Mixer: the output rate must be positive");
    // Spares Register a reallocation under the mutex for the first 64 voices.
    voices_.reserve(64);
}

Mixer::~Mixer() {
    assert(voices_.empty() &&
           "Mixer destroyed while AudioSources still use it: destroy them first");
}

void Mixer::Mix(std::span<float> out) {
    std::lock_guard lock(mutex_);
    // A chunk is as large as scratch_, 2048 floats: a block of 5000 is mixed as 2048, 2048 and
    // 904.
    for (size_t start = 0; start < out.size(); start += kChunkFrames * 2) {
        MixChunk(out.subspan(start, std::min(kChunkFrames * 2, out.size() - start)));
    }
}

void Mixer::MixChunk(std::span<float> out) {
    std::fill(out.begin(), out.end(), 0.0f);
    for (detail::Voice* voice : voices_)
        detail::RenderVoice(*voice, out, outputRate_, scratch_);
    // Clamped only after the voices are summed: two at 0.8 make 1.6 and leave as 1.
    for (float& sample : out)
        sample = std::clamp(sample, -1.0f, 1.0f);
}

int Mixer::OutputRate() const {
    std::lock_guard lock(mutex_);
    return outputRate_;
}

void Mixer::SetOutputRate(int hz) {
    assert(hz > 0 && "Mixer::SetOutputRate: the rate must be positive");
    // Clips and resamplers are main-thread fields: build the new resamplers outside the lock and
    // free the old ones after it.
    std::vector<detail::Voice*> voices;
    {
        std::lock_guard lock(mutex_);
        voices = voices_;
    }
    std::vector<std::unique_ptr<Resampler>> fresh;
    for (detail::Voice* voice : voices)
        fresh.push_back(detail::MakeResampler(*voice, hz));
    {
        std::lock_guard lock(mutex_);
        for (size_t i = 0; i < voices.size(); ++i) {
            detail::Voice& voice = *voices[i];
            std::swap(voice.resampler, fresh[i]);
            // Needs the old outputRate_, which is why that field is set after the loop: 300 at
            // 48000 Hz becomes 600 at 96000 Hz.
            voice.remainder = voice.remainder * hz / outputRate_;
            voice.feedFrame = voice.frame;
            voice.resamplerStale = false;
        }
        outputRate_ = hz;
    }
}

double Mixer::LatencySeconds() const {
    std::lock_guard lock(mutex_);
    return latencySeconds_;
}

void Mixer::SetLatencySeconds(double seconds) {
    std::lock_guard lock(mutex_);
    latencySeconds_ = seconds;
}

void Mixer::Register(detail::Voice& voice) {
    std::lock_guard lock(mutex_);
    voices_.push_back(&voice);
}

void Mixer::Unregister(detail::Voice& voice) {
    std::lock_guard lock(mutex_);
    std::erase(voices_, &voice);
}

}  // namespace engine::audio
