#pragma once
// Real sound through SDL2: SDL's audio thread pulls blocks from the mixer. SDL stays out of this
// header so users of the audio library never see it.

#include <cstdint>
#include <memory>

#include "platform/audio/output_device.h"
#include "platform/engine/result.h"

namespace engine::audio {

class SdlOutputDevice : public OutputDevice {
  public:
    // Small blocks keep the delay between a Play() and the sound short.
    static constexpr int kBufferFrames = 512;

    // An error when SDL has no sound device (servers, CI).
    static Result<std::unique_ptr<SdlOutputDevice>> Open(Mixer& mixer, int rate);
    ~SdlOutputDevice() override;
    SdlOutputDevice(const SdlOutputDevice&) = delete;
    SdlOutputDevice& operator=(const SdlOutputDevice&) = delete;

    int OutputRate() const override { return rate_; }
    void SetOutputRate(int hz) override;
    void Advance(double) override {}

  private:
    explicit SdlOutputDevice(Mixer& mixer) : mixer_(mixer) {}
    // Opens at `rate` (SDL may pick another); tells the mixer the rate and latency in effect.
    Result<int> OpenDevice(int rate);
    void CloseDevice();
    static void Callback(void* self, uint8_t* stream, int bytes);

    Mixer& mixer_;
    uint32_t device_ = 0;  // SDL_AudioDeviceID; 0 when closed
    int rate_ = 0;
    bool subsystemStarted_ = false;
};

}  // namespace engine::audio
