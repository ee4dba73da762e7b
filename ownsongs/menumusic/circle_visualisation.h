#pragma once
// A circle that pulses on a beat: up to full size in 0.05 s, then back to 0.66 in 0.1 s, one
// tween id ("monka") so a new beat restarts the pulse. The A key pulses it too.

#include "platform/engine/component.h"

class CircleVisualisation : public engine::Component {
  public:
    static constexpr const char* kTweenId = "monka";
    static constexpr float kInTime = 0.05f;
    static constexpr float kOutTime = 0.1f;
    static constexpr float kRestScale = 0.66f;

    void Update() override;
    void AnimateIn();
    void AnimateOut();
};
