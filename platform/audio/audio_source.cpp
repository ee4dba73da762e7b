/*
 * Drives one voice that the mixer may be rendering on another thread. Changes to playback are made
 * under the mixer's mutex, while building or freeing a resampler and computing a spectrum stay
 * outside it. Seeking and stopping go through JumpTo; RenewResampler replaces a resampler without
 * moving the position.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace engine::audio {

AudioSource::AudioSource(Mixer& mixer) : mixer_(mixer), voice_(std::make_unique<detail::Voice>()) {
    mixer_.Register(*voice_);
}

AudioSource::~AudioSource() {
    // Has to happen before voice_ is freed: taking the mutex waits out a mix in progress, and
    // afterwards the mixer no longer holds the pointer.
    mixer_.Unregister(*voice_);
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    assert((!clip || (clip->channels >= 1 && clip->channels <= 2 && clip->frequency > 0)) &&
           "AudioSource::SetClip: clips are mono or stereo with a positive frequency");
    {
        // The mixer skips a stopped voice, so the clip may change before its resampler does.
        std::lock_guard lock(mixer_.mutex_);
        voice_->playing = false;
        voice_->paused = false;
        std::swap(voice_->clip, clip);
    }
    JumpTo(0, true);
    // The old clip is released here, outside the lock.
}

void AudioSource::JumpTo(int64_t frame, bool stop) {
    // Built before the lock is taken, because OutputRate() locks the same non-recursive mutex and
    // would deadlock after it.
    std::unique_ptr<Resampler> resampler = detail::MakeResampler(*voice_, mixer_.OutputRate());
    std::lock_guard lock(mixer_.mutex_);
    detail::Seek(*voice_, frame);
    std::swap(voice_->resampler, resampler);
    voice_->resamplerStale = false;
    if (stop) {
        voice_->playing = false;
        voice_->paused = false;
    }
    // The lock is released before `resampler`, now the old one, is freed.
}

void AudioSource::RenewResampler() {
    std::unique_ptr<Resampler> resampler = detail::MakeResampler(*voice_, mixer_.OutputRate());
    std::lock_guard lock(mixer_.mutex_);
    voice_->feedFrame = voice_->frame;  // taken under the lock: the voice may be playing
    std::swap(voice_->resampler, resampler);
    voice_->resamplerStale = false;
}

void AudioSource::Play() {
    if (!voice_->clip) return;
    bool stale = false;
    {
        // The flag is read in a scope of its own because RenewResampler takes the mutex itself.
        std::lock_guard lock(mixer_.mutex_);
        stale = voice_->resamplerStale;
    }
    // A clip that ended left its resampler holding the old tail.
    if (stale) RenewResampler();
    std::lock_guard lock(mixer_.mutex_);
    voice_->playing = true;
    voice_->paused = false;
}

void AudioSource::Pause() {
    std::lock_guard lock(mixer_.mutex_);
    // Pausing leaves `playing` set, so UnPause can resume by clearing one flag; a stopped source
    // is left as it is.
    if (voice_->playing) voice_->paused = true;
}

void AudioSource::UnPause() {
    std::lock_guard lock(mixer_.mutex_);
    voice_->paused = false;
}

void AudioSource::Stop() {
    JumpTo(0, true);
}

bool AudioSource::isPlaying() const {
    std::lock_guard lock(mixer_.mutex_);
    return voice_->playing && !voice_->paused;
}

double AudioSource::time() const {
    if (!voice_->clip) return 0.0;
    return static_cast<double>(timeSamples()) / voice_->clip->frequency;
}

void AudioSource::SetTime(double seconds) {
    if (!voice_->clip) return;
    // At 44100 Hz, 1.5 s becomes frame 66150.
    SetTimeSamples(std::llround(seconds * voice_->clip->frequency));
}

int64_t AudioSource::timeSamples() const {
    std::lock_guard lock(mixer_.mutex_);
    return voice_->frame;
}

void AudioSource::SetTimeSamples(int64_t frame) {
    const int64_t length = voice_->ClipFrames();
    // A length of 0 would hand clamp an upper bound of -1, below its lower one. With 1000 frames,
    // a request for 5000 lands on 999 and the play state is kept.
    if (length == 0) return;
    JumpTo(std::clamp<int64_t>(frame, 0, length - 1), false);
}

void AudioSource::SetVolume(float volume) {
    std::lock_guard lock(mixer_.mutex_);
    voice_->volume = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::SetLoop(bool loop) {
    if (loop == voice_->loop) return;
    {
        std::lock_guard lock(mixer_.mutex_);
        voice_->loop = loop;
    }
    // The resampler reads ahead: it may already have met the clip's end, or wrapped past it.
    if (voice_->resampler) RenewResampler();
}

void AudioSource::OnEnable() {
    if (playOnAwake_ && voice_->clip) Play();
}

void AudioSource::OnDisable() {
    // Stop also rewinds, so a source paused midway loses its place when it is disabled.
    Stop();
}

void AudioSource::GetSpectrumData(std::span<float> out) const {
    assert(out.size() == kSpectrumBins &&
           "GetSpectrumData: pass a span of kSpectrumBins (512) floats");
    std::array<float, kSpectrumBlock> block;
    {
        std::lock_guard lock(mixer_.mutex_);
        // Unrolls the ring so that the entry at recentNext comes first: [e, b, c, d] with
        // recentNext 1 becomes b, c, d, e. Only this copy needs the lock.
        std::rotate_copy(voice_->recent.begin(),
                         voice_->recent.begin() + static_cast<long>(voice_->recentNext),
                         voice_->recent.end(), block.begin());
    }
    ComputeSpectrum(block, std::span<float, kSpectrumBins>(out.data(), kSpectrumBins));
}

}  // namespace engine::audio
