/*
 * Wraps a soxr stream in pull mode: Read asks for output, and soxr calls Pull whenever it needs
 * more input from the source.
 */
#include "platform/audio/resampler.h"

#include <soxr.h>

#include <cassert>

namespace engine::audio {

Resampler::Resampler(double inputRate, double outputRate, int channels, Source source)
    : channels_(channels), source_(std::move(source)) {
    soxr_error_t error = nullptr;
    soxr_quality_spec_t quality = soxr_quality_spec(SOXR_HQ, 0);
    soxr_ = soxr_create(inputRate, outputRate, static_cast<unsigned>(channels), &error, nullptr,
                        &quality, nullptr);
    assert(soxr_ && !error && "soxr_create failed: rates and channel count must be positive");
    // soxr keeps this object's address for later Pull calls, so the object must not move.
    soxr_set_input_fn(soxr_, &Resampler::Pull, this, 4096);
}

Resampler::~Resampler() {
    soxr_delete(soxr_);
}

size_t Resampler::Pull(void* self, const void** data, size_t requested) {
    auto* resampler = static_cast<Resampler*>(self);
    std::span<const float> input = resampler->source_(requested);
    // Static, because soxr looks at the pointer after Pull has returned.
    static constexpr float kEnd = 0.0f;
    *data = input.empty() ? &kEnd : input.data();  // non-null data with length 0: end of input
    // soxr counts frames, not values: 8192 stereo values are reported as 4096.
    return input.size() / static_cast<size_t>(resampler->channels_);
}

size_t Resampler::Read(std::span<float> out) {
    return soxr_output(soxr_, out.data(), out.size() / static_cast<size_t>(channels_));
}

}  // namespace engine::audio
