#pragma once
// The song clock of a run, and the song's audio held against it.
//
// The song time is the engine's scaled time since Start, less the spans between Pause and
// Resume. Fixed steps read it at the step's moment, and it stands still while the time scale is
// 0. The song's audio runs one lead time behind it: song time t sounds at audio position
// t - kLeadTime, so a drop launched at its note's time with a lead time's flight meets the
// paddle when the note sounds.
//
// The two clocks are compared, not assumed equal: the audio's own position is read, the audio is
// started where the song time puts it, and moved there once more (realigned) the first time it
// has played past the lead time, which takes out what its start drifted by.
//
// The step lag: the sound output moves once a frame, at the frame's start, to where the frame
// ends, so inside a fixed step the audio reads ahead of the step's moment. Every reading and
// every move of the audio here is at the moment of the step (or frame) it happens in.
//
// The output delay: the source is ahead of what the player hears by the device's latency (its
// buffers) and the player's audio offset (what the device cannot know: the audio server, a
// wireless headset). Every audio position here is the one heard; the source is set ahead by
// the delay.

#include "platform/audio/audio_source.h"
#include "platform/engine/time.h"

class SongClock {
  public:
    static constexpr float kLeadTime = 2.3f;  // the audio's delay behind the song time

    // Both outlive the clock.
    SongClock(const engine::Time& time, engine::audio::AudioSource& audio);

    // Where the audio plays song time `songTime`, and the other way round.
    static double AudioPositionFor(double songTime) { return songTime - kLeadTime; }
    static double SongTimeFor(double audioPosition) { return audioPosition + kLeadTime; }
    // How far a playing audio reads ahead of this moment of `time`.
    static double StepLag(const engine::Time& time);
    // The one realignment is due once the audio has played past the lead time.
    static bool RealignmentDue(bool setupSong, double audioPosition) {
        return !setupSong && audioPosition > kLeadTime;
    }

    // The player's audio offset (seconds; positive: the sound is heard later than the device
    // says), added to the device's latency.
    void SetAudioOffset(double seconds) { audioOffset_ = seconds; }
    // How far the source plays ahead of what is heard.
    double OutputDelay() const { return audio_.outputLatency() + audioOffset_; }

    // The song time.
    void Start();  // reads 0 now
    void Stop();   // as before the first Start; the next audio is realigned afresh
    void Pause();
    void Resume();  // the paused span does not count
    bool initialized() const { return initialized_; }
    bool pause() const { return pause_; }
    float timeAtStart() const { return timeAtStart_; }
    float SongTime() const;

    // The audio.
    void StartAudio();   // plays from where the song time puts it, or the clip's start
    void PauseAudio();   // holds it where it is at this moment; only once it has started
    void ResumeAudio();  // plays on from where it was held; only once it has started
    void ResetAudio();   // a new clip: stopped at its start, not started
    bool musicStart() const { return musicStart_; }
    float musicPausedTime() const { return musicPausedTime_; }
    // The source's position at this moment: the held position while paused, 0 while stopped
    // (before the start and after the clip has played to its end).
    double AudioPositionNow() const;
    // Moves the audio to where the song time puts it, when the one realignment is due.
    void RealignAudio();
    bool setupSong() const { return setupSong_; }
    // Where the song's audio was at `engineTime`, a moment of this frame not after now: the
    // audio's own reading, moved back by the time between, while it plays or is held; where the
    // song time puts it before it has started and after it has played to its end, when the
    // source has no position in the song.
    double AudioPositionAt(double engineTime) const;

  private:
    float EngineClock() const;  // the engine's time divided by its time scale
    bool AudioPlayedOut() const;
    // Puts a playing audio at `position` for this moment.
    void MoveAudioTo(double position);

    const engine::Time& time_;
    engine::audio::AudioSource& audio_;
    bool initialized_ = false;
    bool pause_ = false;
    float timeAtStart_ = 0;
    float pausedTimer_ = 0;
    bool setupSong_ = false;
    bool musicStart_ = false;
    bool audioHeld_ = false;  // paused by PauseAudio, not yet resumed
    float musicPausedTime_ = 0;
    double audioOffset_ = 0;
};
