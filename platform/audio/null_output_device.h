#pragma once
// Output for headless runs: nothing is heard, and sources move only when the engine's clock
// calls Advance, so runs on the virtual clock are deterministic.

#include <array>
#include <cstdint>

#include "platform/audio/output_device.h"

namespace engine::audio {

class NullOutputDevice : public OutputDevice {
  public:
    explicit NullOutputDevice(Mixer& mixer, int rate = 48000);

    int OutputRate() const override { return rate_; }
    void SetOutputRate(int hz) override;
    // Mixes the frames that `seconds` of clock time covers. Fractions of a frame carry over, so
    // after any sequence of calls the frames mixed are those of the summed time.
    void Advance(double seconds) override;
    int64_t FramesMixed() const { return framesMixed_; }

  private:
    Mixer& mixer_;
    int rate_;
    // Time since the last rate change and the frames mixed for it; the next target is computed
    // from the sum, never from per-call rounding.
    double elapsedSeconds_ = 0.0;
    int64_t framesMixed_ = 0;
    std::array<float, 2048> discard_{};
};

}  // namespace engine::audio
