#pragma once
// One playing voice: a clip, a position and play state, mixed by a Mixer. Main thread only.
// Time is in clip time (seconds and frames of the clip), whatever the output rate.
// The source registers with its mixer for its whole life, so a destroyed source is never mixed.

#include <cstdint>
#include <memory>
#include <span>

#include "platform/audio/audio_clip.h"
#include "platform/audio/mixer.h"
#include "platform/audio/voice.h"

namespace engine::audio {

class AudioSource {
  public:
    explicit AudioSource(Mixer& mixer);
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    // Setting a clip stops the source and puts it at the clip's start.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    const std::shared_ptr<const AudioClip>& clip() const { return voice_->clip; }

    // Plays from the current position. Without a clip it does nothing.
    void Play();
    void Pause();
    // Continues a paused source; a stopped one stays stopped.
    void UnPause();
    // Stops and rewinds to 0. A clip that plays to its end (without loop) does the same.
    void Stop();
    bool isPlaying() const;

    double time() const;
    // Moves to the clip frame nearest `seconds`, clamped to the clip.
    void SetTime(double seconds);
    int64_t timeSamples() const;
    void SetTimeSamples(int64_t frame);

    // Seconds between the mixer moving this source on and the sound leaving the speaker, as the
    // output device reports it (0 for the null device).
    double outputLatency() const { return mixer_.LatencySeconds(); }

    float volume() const { return voice_->volume; }
    void SetVolume(float volume);  // clamped to [0, 1]
    bool loop() const { return voice_->loop; }
    void SetLoop(bool loop);
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

    // Enabling plays the clip when playOnAwake is set; disabling stops the source.
    void OnEnable();
    void OnDisable();

    // kSpectrumBins magnitudes of channel 0 over the last kSpectrumBlock frames this source
    // played (at the output rate, after volume).
    void GetSpectrumData(std::span<float> out) const;

  private:
    // Jumps to `frame` with a fresh resampler; `stop` also ends playback.
    void JumpTo(int64_t frame, bool stop);
    // A fresh resampler from the current position, for when the old one has read ahead wrongly.
    void RenewResampler();

    Mixer& mixer_;
    std::unique_ptr<detail::Voice> voice_;
    bool playOnAwake_ = true;
};

}  // namespace engine::audio
