#include "gameplay/audio/song_clock.h"

#include <algorithm>

SongClock::SongClock(const engine::Time& time, engine::audio::AudioSource& audio)
    : time_(time), audio_(audio) {}

double SongClock::StepLag(const engine::Time& time) {
    return std::max(0.0, time.frameTime - time.time);
}

float SongClock::EngineClock() const {
    const float scale = time_.timeScale;
    return static_cast<float>(time_.time) / (scale > 0 ? scale : 1.0f);
}

void SongClock::Start() {
    timeAtStart_ = EngineClock();
    initialized_ = true;
    pause_ = false;
}

void SongClock::Stop() {
    initialized_ = false;
    pause_ = false;
    setupSong_ = false;
}

void SongClock::Pause() {
    pause_ = true;
    pausedTimer_ = static_cast<float>(time_.time);
}

void SongClock::Resume() {
    pause_ = false;
    timeAtStart_ += static_cast<float>(time_.time) - pausedTimer_;
}

float SongClock::SongTime() const {
    return EngineClock() - timeAtStart_;
}

void SongClock::MoveAudioTo(double position) {
    audio_.SetTime(audio_.isPlaying() ? position + StepLag(time_) + OutputDelay() : position);
}

void SongClock::StartAudio() {
    musicStart_ = true;
    audioHeld_ = false;
    audio_.Play();
    // The start waits end on whole frames, so the song time is already a little past the lead
    // time here.
    MoveAudioTo(std::max(0.0, AudioPositionFor(SongTime())));
}

void SongClock::PauseAudio() {
    if (!musicStart_) return;
    // A death comes from a trigger contact inside a fixed step, where the song time stops; the
    // source is held at that step's position too, for a later pause (the hint's) reads it again.
    musicPausedTime_ = static_cast<float>(AudioPositionNow());
    if (audio_.isPlaying()) audioHeld_ = true;
    audio_.Pause();
    audio_.SetTime(musicPausedTime_);
}

void SongClock::ResumeAudio() {
    if (!musicStart_) return;
    audioHeld_ = false;
    audio_.Play();
    MoveAudioTo(musicPausedTime_);
}

void SongClock::ResetAudio() {
    audio_.Stop();
    audio_.SetTime(0);
    musicStart_ = false;
    audioHeld_ = false;
}

double SongClock::AudioPositionNow() const {
    return audio_.isPlaying() ? audio_.time() - StepLag(time_) - OutputDelay() : audio_.time();
}

void SongClock::RealignAudio() {
    if (!RealignmentDue(setupSong_, AudioPositionNow())) return;
    setupSong_ = true;
    MoveAudioTo(AudioPositionFor(SongTime()));
}

bool SongClock::AudioPlayedOut() const {
    return musicStart_ && !audioHeld_ && !audio_.isPlaying();
}

double SongClock::AudioPositionAt(double engineTime) const {
    const double sinceThen = time_.time - engineTime;
    if (!musicStart_ || AudioPlayedOut()) return AudioPositionFor(SongTime() - sinceThen);
    return AudioPositionNow() - sinceThen;
}
