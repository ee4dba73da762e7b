#pragma once
// Sums the playing sources into interleaved stereo float at the output rate.
//
// Threads: sources are driven from the main thread; Mix() runs on the output device's thread
// (SDL's audio callback) or, for the null device, on the main thread. One mutex guards the voices.
// The main thread holds it only to copy a few fields in or out (no allocation, no clip or
// resampler destruction, no FFT), so the audio thread never waits on main-thread work; the audio
// thread holds it for one bounded block mix, which allocates nothing.
//
// Lifetime: the mixer outlives its sources and its output device.

#include <array>
#include <mutex>
#include <span>
#include <vector>

#include "platform/audio/voice.h"

namespace engine::audio {

class Mixer {
  public:
    explicit Mixer(int outputRate = 48000);
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    // Fills `out` (interleaved stereo) with the next out.size() / 2 frames and moves every
    // playing source on by exactly that much.
    void Mix(std::span<float> out);

    int OutputRate() const;
    // Called by the output device when it (re)opens. Sources keep their clip time and pitch.
    void SetOutputRate(int hz);
    // Time from Mix() to the speaker, as the device reports it.
    double LatencySeconds() const;
    void SetLatencySeconds(double seconds);

  private:
    friend class AudioSource;
    static constexpr size_t kChunkFrames = 1024;

    void Register(detail::Voice& voice);
    void Unregister(detail::Voice& voice);
    void MixChunk(std::span<float> out);

    mutable std::mutex mutex_;
    std::vector<detail::Voice*> voices_;
    int outputRate_;
    double latencySeconds_ = 0.0;
    std::array<float, kChunkFrames * 2> scratch_{};
};

}  // namespace engine::audio
