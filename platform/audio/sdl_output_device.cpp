/*
 * Plays the mixer through SDL, or falls back to the silent device when that fails. Opening tells
 * the mixer the rate and latency SDL granted, and from then on SDL's callback asks the mixer for
 * each block. A rate change closes the device and opens it again, returning to the old rate if the
 * new one is refused.
 */
#include "platform/audio/sdl_output_device.h"

#include <SDL.h>

#include <span>
#include <string>

#include "platform/audio/null_output_device.h"
#include "platform/engine/log.h"

namespace engine::audio {

Result<std::unique_ptr<SdlOutputDevice>> SdlOutputDevice::Open(Mixer& mixer, int rate) {
    std::unique_ptr<SdlOutputDevice> device(new SdlOutputDevice(mixer));
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return Error{std::string("SDL audio is unavailable: ") + SDL_GetError()};
    }
    // Set only after SDL_InitSubSystem succeeds, so the destructor never quits a subsystem this
    // object did not start.
    device->subsystemStarted_ = true;
    Result<int> opened = device->OpenDevice(rate);
    if (!opened) return Error{opened.error()};
    return device;
}

SdlOutputDevice::~SdlOutputDevice() {
    CloseDevice();
    if (subsystemStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Result<int> SdlOutputDevice::OpenDevice(int rate) {
    SDL_AudioSpec wanted{};
    wanted.freq = rate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = kBufferFrames;
    wanted.callback = &SdlOutputDevice::Callback;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    // Only the frequency may differ from the request. SDL converts anything else, so Callback can
    // rely on stereo floats.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device_ == 0) return Error{std::string("cannot open a sound device: ") + SDL_GetError()};
    rate_ = obtained.freq;
    mixer_.SetOutputRate(rate_);
    // One block is being played while the next is mixed.
    mixer_.SetLatencySeconds(2.0 * obtained.samples / obtained.freq);
    // SDL opens devices paused. Starting last means the mixer knows its rate and latency before
    // the first callback; 512 frames at 48000 Hz give about 21 ms.
    SDL_PauseAudioDevice(device_, 0);
    return rate_;
}

void SdlOutputDevice::CloseDevice() {
    if (device_ != 0) SDL_CloseAudioDevice(device_);  // waits for a running callback
    device_ = 0;
}

void SdlOutputDevice::SetOutputRate(int hz) {
    // A failed OpenDevice leaves rate_ and the mixer untouched, so this is still the rate in
    // effect if the new one is refused.
    const int previous = rate_;
    CloseDevice();
    Result<int> opened = OpenDevice(hz);
    if (opened) return;
    LogError("audio: cannot reopen the sound device at " + std::to_string(hz) + " Hz (" +
             opened.error() + "); staying at " + std::to_string(previous) + " Hz");
    if (!OpenDevice(previous)) LogError("audio: the sound device is lost; playing nothing");
}

void SdlOutputDevice::Callback(void* self, uint8_t* stream, int bytes) {
    auto* device = static_cast<SdlOutputDevice*>(self);
    device->mixer_.Mix(
        std::span(reinterpret_cast<float*>(stream), static_cast<size_t>(bytes) / sizeof(float)));
}

std::unique_ptr<OutputDevice> OpenOutputDevice(Mixer& mixer, int rate) {
    Result<std::unique_ptr<SdlOutputDevice>> device = SdlOutputDevice::Open(mixer, rate);
    if (device) return std::move(device).value();
    Log("audio: no sound device (" + device.error() + "); playing silently on the engine clock");
    return std::make_unique<NullOutputDevice>(mixer, rate);
}

}  // namespace engine::audio
