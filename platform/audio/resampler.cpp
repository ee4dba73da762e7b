#include "platform/audio/resampler.h"

#include <soxr.h>

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdint>
#include <numeric>

namespace engine::audio {
namespace {

constexpr size_t kMaxInputFrames = 4096;
constexpr size_t kBlockFrames = 256;
// soxr's buffers stop growing within about 7,000 output frames of fixed-size blocks where the
// rates are within a factor of two, and 21,000 when it upsamples more (8 to 192 kHz into 48 kHz
// tried); the priming costs the main thread about a millisecond per 8,000 frames.
int64_t PrimeOutputFrames(int inputRate, int outputRate) {
    return 2 * inputRate >= outputRate ? 12288 : 32768;
}
constexpr std::array<float, kMaxInputFrames * 2> kSilence{};

}  // namespace

Resampler::Resampler(int inputRate, int outputRate, int channels, Source source)
    : channels_(channels),
      source_(std::move(source)),
      block_(kBlockFrames * static_cast<size_t>(channels)) {
    assert(inputRate > 0 && outputRate > 0 && channels >= 1 && channels <= 2 &&
           "Resampler: rates must be positive, channels 1 or 2");
    soxr_error_t error = nullptr;
    soxr_quality_spec_t quality = soxr_quality_spec(SOXR_HQ, 0);
    soxr_ = soxr_create(inputRate, outputRate, static_cast<unsigned>(channels), &error, nullptr,
                        &quality, nullptr);
    assert(soxr_ && !error && "soxr_create failed");
    soxr_set_input_fn(soxr_, &Resampler::Pull, this, kMaxInputFrames);
    Prime(inputRate, outputRate);
}

Resampler::~Resampler() {
    soxr_delete(soxr_);
}

// Silence first is the state soxr starts in (its history is zeros), so once every output frame
// the silence makes is read, the next ones are the source's, as from a fresh resampler. The
// silence lasts a whole number of rate periods, so the source starts on the same filter phase.
void Resampler::Prime(int inputRate, int outputRate) {
    const int64_t common = std::gcd(inputRate, outputRate);
    const int64_t periodIn = inputRate / common;
    const int64_t periodOut = outputRate / common;
    silenceLeft_ = INT64_MAX;  // soxr reads ahead of what it gives out
    int64_t produced = 0;
    const int64_t prime = PrimeOutputFrames(inputRate, outputRate);
    while (produced < prime)
        produced += static_cast<int64_t>(soxr_output(soxr_, block_.data(), kBlockFrames));
    const int64_t given = INT64_MAX - silenceLeft_;
    const int64_t silence = (given + periodIn - 1) / periodIn * periodIn;
    silenceLeft_ = silence - given;
    silentOutputLeft_ = silence / periodIn * periodOut - produced;
}

size_t Resampler::Pull(void* self, const void** data, size_t requested) {
    auto* resampler = static_cast<Resampler*>(self);
    if (resampler->silenceLeft_ > 0) {
        const size_t frames =
            std::min({requested, kMaxInputFrames, static_cast<size_t>(resampler->silenceLeft_)});
        resampler->silenceLeft_ -= static_cast<int64_t>(frames);
        *data = kSilence.data();
        return frames;
    }
    std::span<const float> input = resampler->source_(requested);
    // After the input's end, silence: soxr allocates when told of an end (to flush), and its
    // flush is the same zeros anyway.
    if (input.empty()) {
        *data = kSilence.data();
        return std::min(requested, kMaxInputFrames);
    }
    *data = input.data();
    return input.size() / static_cast<size_t>(resampler->channels_);
}

bool Resampler::NextBlock() {
    blockRead_ = 0;
    blockFrames_ = soxr_output(soxr_, block_.data(), kBlockFrames);
    return blockFrames_ > 0;
}

size_t Resampler::Read(std::span<float> out) {
    const auto channels = static_cast<size_t>(channels_);
    const size_t wanted = out.size() / channels;
    size_t written = 0;
    while (silentOutputLeft_ > 0) {  // what the priming silence still makes
        if (blockRead_ == blockFrames_ && !NextBlock()) return 0;
        const auto frames =
            std::min<size_t>(static_cast<size_t>(silentOutputLeft_), blockFrames_ - blockRead_);
        blockRead_ += frames;
        silentOutputLeft_ -= static_cast<int64_t>(frames);
    }
    while (written < wanted) {
        if (blockRead_ == blockFrames_ && !NextBlock()) break;
        const size_t frames = std::min(wanted - written, blockFrames_ - blockRead_);
        std::copy_n(block_.begin() + static_cast<long>(blockRead_ * channels), frames * channels,
                    out.begin() + static_cast<long>(written * channels));
        blockRead_ += frames;
        written += frames;
    }
    return written;
}

}  // namespace engine::audio
