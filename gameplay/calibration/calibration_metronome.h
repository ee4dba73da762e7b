#pragma once
// The timing calibration: a metronome clicks on the song output while a target flashes on each
// click; each tap (a press on the target, Space or Return) is measured against the nearest click
// as heard (the device's latency taken off, as the song clock does). After kTapsWanted taps, or
// at the clip's end, the taps' trimmed median is the proposed audio offset. Runs on the audio's
// own position, so it works whatever the time scale.

#include "platform/audio/audio_source.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/ref.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer_event.h"

#include <memory>
#include <optional>
#include <vector>

class CalibrationMetronome : public engine::Component, public engine::ui::IPointerDownHandler {
  public:
    engine::Ref<engine::ui::Image> target;       // flashes on each click
    engine::Event<int> progressed;               // taps so far
    engine::Event<std::optional<int>> finished;  // the proposed offset (ms); none without taps

    void Awake() override;
    void Begin();  // the clicks from the start, no taps yet
    void Stop();
    bool running() const { return running_; }
    // A tap now.
    void Tap();
    const std::vector<double>& offsets() const { return offsets_; }

    void OnPointerDown(const engine::ui::PointerEventData& eventData) override;
    void Update() override;
    void OnDisable() override { Stop(); }

  private:
    double HeardPosition() const;
    void Flash();
    void Finish();

    std::unique_ptr<engine::audio::AudioSource> audio_;
    std::vector<double> offsets_;
    bool running_ = false;
};
