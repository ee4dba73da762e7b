#pragma once
// The sound output of a song run: one mixer and its device per engine. Headless runs use the
// null device, moved on by each frame's length at the frame's start, so the song's audio moves
// with virtual time; the song clock reads it against the game's time (SongClock). A window
// shell installs a sound card instead.

#include "platform/audio/mixer.h"
#include "platform/audio/output_device.h"
#include "platform/engine/engine.h"

#include <memory>

class SongAudioOutput : public engine::Subsystem {
  public:
    explicit SongAudioOutput(engine::Engine& engine);
    ~SongAudioOutput() override;

    engine::audio::Mixer& mixer() { return mixer_; }
    // Replaces the null device (for example with OpenOutputDevice(mixer())).
    void UseDevice(std::unique_ptr<engine::audio::OutputDevice> device);
    // A song of `hz` is about to play. Nobody hears the null device, so it takes the song's
    // rate and nothing is resampled; a sound card keeps its own.
    void PrepareFor(int hz);

  private:
    engine::audio::Mixer mixer_;
    std::unique_ptr<engine::audio::OutputDevice> device_;
    bool silent_ = true;
};
