#pragma once
// Reads windows of the mono mix of a clip without copying the whole clip: a long song is already
// large as interleaved floats, and a second full copy would double the analysis' peak memory.

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/audio/audio_clip.h"

namespace engine::analysis {

class MonoSignal {
  public:
    explicit MonoSignal(const audio::AudioClip& clip) : clip_(clip) {}

    int64_t FrameCount() const { return static_cast<int64_t>(clip_.SampleCount()); }
    int Rate() const { return clip_.frequency; }

    // Fills `out` with the mix of frames [first, first + out.size()); frames outside the clip
    // read as silence, so windows may hang over either end.
    void Read(int64_t first, std::span<float> out) const;

  private:
    const audio::AudioClip& clip_;
};

}  // namespace engine::analysis
