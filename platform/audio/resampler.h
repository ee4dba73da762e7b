#pragma once
// A streaming libsoxr resampler that pulls its input from a callback, so the caller asks for
// exactly the number of output frames it needs and the filter's own delay stays inside.

#include <cstddef>
#include <functional>
#include <span>

struct soxr;

namespace engine::audio {

class Resampler {
  public:
    // Returns the next input frames (interleaved, `channels` values each); an empty span means
    // the input has ended. The span must stay valid until the next call.
    using Source = std::function<std::span<const float>(size_t maxFrames)>;

    Resampler(double inputRate, double outputRate, int channels, Source source);
    ~Resampler();
    Resampler(const Resampler&) = delete;
    Resampler& operator=(const Resampler&) = delete;

    // Writes up to out.size() / channels frames; fewer only after the input has ended.
    size_t Read(std::span<float> out);

  private:
    static size_t Pull(void* self, const void** data, size_t requested);
    soxr* soxr_ = nullptr;
    int channels_;
    Source source_;
};

}  // namespace engine::audio
