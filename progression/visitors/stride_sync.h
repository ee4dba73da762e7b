#pragma once
// Keeps a walker's steps matched to how fast it really moves: each frame it measures the
// root's ground speed and plays the walk state at that speed over the state's own pace, so the
// planted foot stays put whatever the path's length and duration. Other states play at speed 1.

#include "platform/anim/animator.h"
#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/ref.h"

class StrideSync : public engine::Component {
  public:
    engine::Ref<engine::anim::Animator> animator;

    void Update() override;

  private:
    engine::Vector3 lastPosition_{};
    bool measured_ = false;
    float groundSpeed_ = 0;  // metres per second, smoothed over a few frames
};
