#include "platform/audio/audio_source.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace engine::audio {

AudioSource::AudioSource(Mixer& mixer) : mixer_(mixer), voice_(std::make_unique<detail::Voice>()) {
    mixer_.Register(*voice_);
}

AudioSource::~AudioSource() {
    mixer_.Unregister(*voice_);
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    assert((!clip || (clip->channels >= 1 && clip->channels <= 2 && clip->frequency > 0)) &&
           "AudioSource::SetClip: clips are mono or stereo with a positive frequency");
    std::unique_ptr<Resampler> resampler;
    {
        // The resampler reads the voice's clip, so it is made against a voice that already
        // holds the new one; the mixer skips a stopped voice, so the swap below is safe.
        std::lock_guard lock(mixer_.mutex_);
        voice_->playing = false;
        voice_->paused = false;
        std::swap(voice_->clip, clip);
        detail::Seek(*voice_, 0);
    }
    resampler = detail::MakeResampler(*voice_, mixer_.OutputRate());
    {
        std::lock_guard lock(mixer_.mutex_);
        std::swap(voice_->resampler, resampler);
    }
    // The old clip and resampler are released here, outside the lock.
}

void AudioSource::Play() {
    if (!voice_->clip) return;
    std::lock_guard lock(mixer_.mutex_);
    voice_->playing = true;
    voice_->paused = false;
}

void AudioSource::Pause() {
    std::lock_guard lock(mixer_.mutex_);
    if (voice_->playing) voice_->paused = true;
}

void AudioSource::UnPause() {
    std::lock_guard lock(mixer_.mutex_);
    voice_->paused = false;
}

void AudioSource::Stop() {
    std::lock_guard lock(mixer_.mutex_);
    voice_->playing = false;
    voice_->paused = false;
    detail::Seek(*voice_, 0);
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
    SetTimeSamples(std::llround(seconds * voice_->clip->frequency));
}

int64_t AudioSource::timeSamples() const {
    std::lock_guard lock(mixer_.mutex_);
    return voice_->frame;
}

void AudioSource::SetTimeSamples(int64_t frame) {
    const int64_t length = voice_->ClipFrames();
    if (length == 0) return;
    std::lock_guard lock(mixer_.mutex_);
    detail::Seek(*voice_, std::clamp<int64_t>(frame, 0, length - 1));
}

void AudioSource::SetVolume(float volume) {
    std::lock_guard lock(mixer_.mutex_);
    voice_->volume = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::SetLoop(bool loop) {
    std::lock_guard lock(mixer_.mutex_);
    voice_->loop = loop;
}

void AudioSource::OnEnable() {
    if (playOnAwake_ && voice_->clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::GetSpectrumData(std::span<float> out) const {
    assert(out.size() == kSpectrumBins &&
           "GetSpectrumData: pass a span of kSpectrumBins (512) floats");
    std::array<float, kSpectrumBlock> block;
    {
        std::lock_guard lock(mixer_.mutex_);
        std::rotate_copy(voice_->recent.begin(),
                         voice_->recent.begin() + static_cast<long>(voice_->recentNext),
                         voice_->recent.end(), block.begin());
    }
    ComputeSpectrum(block, std::span<float, kSpectrumBins>(out.data(), kSpectrumBins));
}

}  // namespace engine::audio
