/*
 * Gives the engine one mixer with a device, and moves that device on by unscaled time each frame,
 * so the sound keeps running while the time scale is 0.
 */
#include "gameplay/audio/song_audio_output.h"

#include "platform/audio/null_output_device.h"

SongAudioOutput::SongAudioOutput(engine::Engine& engine)
    : device_(std::make_unique<engine::audio::NullOutputDevice>(mixer_)) {
    // The hook reads device_ on each call, so it drives whichever device is installed by then.
    engine.AddHook(engine::FramePhase::FrameStart,
                   [this, &engine] { device_->Advance(engine.time().unscaledDeltaTime); });
}

SongAudioOutput::~SongAudioOutput() = default;

void SongAudioOutput::UseDevice(std::unique_ptr<engine::audio::OutputDevice> device) {
    device_ = std::move(device);
    silent_ = false;
}

void SongAudioOutput::PrepareFor(int hz) {
    if (silent_ && hz > 0 && hz != device_->OutputRate()) device_->SetOutputRate(hz);
}
