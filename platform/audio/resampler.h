#pragma once
// A streaming libsoxr resampler that pulls its input from a callback, so the caller asks for
// exactly the number of output frames it needs and the filter's own delay stays inside.
//
// soxr allocates lazily while its buffers settle. The constructor runs it through silence until
// they have, so Read() (on the audio thread) allocates nothing: it asks soxr for blocks of one
// size only, the pattern the priming settled it for.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

struct soxr;

namespace engine::audio {

class Resampler {
  public:
    // Returns the next input frames (interleaved, `channels` values each); an empty span means
    // the input has ended, and silence follows. The span must stay valid until the next call.
    using Source = std::function<std::span<const float>(size_t maxFrames)>;

    Resampler(int inputRate, int outputRate, int channels, Source source);
    ~Resampler();
    Resampler(const Resampler&) = delete;
    Resampler& operator=(const Resampler&) = delete;

    // Writes out.size() / channels frames: past the input's end, its ring-out, then silence.
    size_t Read(std::span<float> out);

  private:
    static size_t Pull(void* self, const void** data, size_t requested);
    void Prime(int inputRate, int outputRate);
    bool NextBlock();

    soxr* soxr_ = nullptr;
    int channels_;
    Source source_;
    int64_t silenceLeft_ = 0;       // input frames of priming silence still to give soxr
    int64_t silentOutputLeft_ = 0;  // output frames of that silence still to skip
    std::vector<float> block_;
    size_t blockFrames_ = 0;  // frames in block_
    size_t blockRead_ = 0;    // frames of block_ already read
};

}  // namespace engine::audio
