#pragma once
// The strike animation's end: the strike plays again from rest, and the parent takes over the
// place the animation moved this object to.

#include "platform/anim/animator.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

class StrikeController : public engine::Component {
  public:
    static constexpr const char* kShotState = "ShotAnimation";

    engine::Ref<engine::anim::Animator> anim;

    // Bound to the end of the strike animation.
    void AnimationFinished();
};
