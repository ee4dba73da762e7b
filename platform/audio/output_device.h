#pragma once
// Where the mixer's output goes: a sound card (SdlOutputDevice) or nowhere (NullOutputDevice),
// behind one interface so the engine drives both the same way.

#include <memory>

#include "platform/audio/mixer.h"

namespace engine::audio {

class OutputDevice {
  public:
    virtual ~OutputDevice() = default;
    virtual int OutputRate() const = 0;
    // Reopens at `hz` (the visualiser asks for 56000). Sources keep their pitch and clip time.
    virtual void SetOutputRate(int hz) = 0;
    // Called by the engine's clock each frame with the frame's real (unscaled) seconds. A sound
    // card runs on its own clock and ignores it; the null device mixes exactly that much.
    virtual void Advance(double seconds) = 0;
};

// A sound card when one can be opened; otherwise logs one line and returns the null device.
std::unique_ptr<OutputDevice> OpenOutputDevice(Mixer& mixer, int rate = 48000);

}  // namespace engine::audio
