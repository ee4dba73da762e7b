#pragma once
// Holds a paddle's pose clip at one scene-set normalized time (a paddle on show, not in play).

#include "platform/anim/animator.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

class PaddleAnimations : public engine::Component {
  public:
    static constexpr const char* kPoseState = "PaddleAnimation";
    engine::Ref<engine::anim::Animator> animator;
    float time = 0;

    void Start() override {
        if (animator) animator->speed = 0;
    }
    void Update() override {
        if (animator) animator->Play(kPoseState, 0, time);
    }
};
