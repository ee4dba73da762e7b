#pragma once
// Plays a gold-earning animation on request (the animator's "StartAnimation" trigger).

#include "platform/anim/animator.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

class GoldErningAnimation : public engine::Component {
  public:
    engine::Ref<engine::anim::Animator> goldErningAnimation;
    void StartErningGoldAnimation() {
        if (goldErningAnimation) goldErningAnimation->SetTrigger("StartAnimation");
    }
};
