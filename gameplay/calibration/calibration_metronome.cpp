/*
 * Plays the metronome clip and collects one offset per tap between Begin and Finish. Taps from the
 * pointer and from the keys meet in Tap, which finishes the round at the wanted count; Update
 * finishes it when the clip ends first. Tap and Flash both read HeardPosition, so the flash and
 * the measurement follow the same clock.
 */
#include "gameplay/calibration/calibration_metronome.h"

#include "gameplay/audio/song_audio_output.h"
#include "gameplay/audio/song_clock.h"
#include "gameplay/calibration/calibration.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"

#include <algorithm>
#include <cmath>

void CalibrationMetronome::Awake() {
    SongAudioOutput& output = engine().GetSubsystem<SongAudioOutput>();
    // Made at the mixer's own rate, then announced to the output before it plays.
    auto clip = calibration::MetronomeClip(output.mixer().OutputRate());
    output.PrepareFor(clip->frequency);
    audio_ = std::make_unique<engine::audio::AudioSource>(output.mixer());
    audio_->SetPlayOnAwake(false);
    audio_->SetClip(std::move(clip));
}

void CalibrationMetronome::Begin() {
    offsets_.clear();
    audio_->Stop();
    audio_->Play();
    running_ = true;
    progressed.Invoke(0);
}

void CalibrationMetronome::Stop() {
    running_ = false;
    if (audio_) audio_->Stop();
}

// The player's audio offset is not taken off here, unlike in SongClock::OutputDelay: it is what
// the taps are to find.
double CalibrationMetronome::HeardPosition() const {
    return audio_->time() - audio_->outputLatency() - SongClock::StepLag(time());
}

void CalibrationMetronome::Tap() {
    if (!running_) return;
    offsets_.push_back(calibration::TapOffset(HeardPosition()));
    progressed.Invoke(static_cast<int>(offsets_.size()));
    if (static_cast<int>(offsets_.size()) >= calibration::kTapsWanted) Finish();
}

void CalibrationMetronome::OnPointerDown(const engine::ui::PointerEventData&) {
    Tap();
}

void CalibrationMetronome::Update() {
    if (!running_) return;
    // The taps' keys are the beat's while it runs, not the focused button's.
    engine::Input& input = engine().input();
    for (engine::KeyCode key : {engine::KeyCode::Space, engine::KeyCode::Return}) {
        if (!input.GetKeyDown(key)) continue;
        input.TakeKeyDown(key);
        Tap();
        // Both keys going down in one frame count as one tap.
        break;
    }
    // The tap above may have been the last one wanted and have finished the round already.
    if (!running_) return;
    if (!audio_->isPlaying()) {
        Finish();  // the clicks ran out first
        return;
    }
    Flash();
}

// Bright on the click, fading over the next fifth of a second.
void CalibrationMetronome::Flash() {
    if (!target) return;
    const double sinceClick = calibration::TapOffset(HeardPosition());
    // Past the middle between two clicks the offset turns negative, so the glow stays 0 until the
    // next click. At 0.05 s after a click it is 0.75, an alpha of 0.8125.
    const double glow = sinceClick >= 0 ? std::max(0.0, 1.0 - sinceClick / 0.2) : 0.0;
    engine::Color colour = target->color;
    colour.a = static_cast<float>(0.25 + 0.75 * glow);
    target->color = colour;
}

void CalibrationMetronome::Finish() {
    // Stopped before the event, so listeners find running() false and may call Begin again.
    Stop();
    const std::optional<int> offset = calibration::TrimmedMedianMs(offsets_);
    engine::Log("calibration: " + std::to_string(offsets_.size()) + " taps, offset " +
                (offset ? std::to_string(*offset) + " ms" : std::string("none")));
    finished.Invoke(offset);
}
