#pragma once
// The star animator of the run's ending: flags "FirstStar", "SecoundStar", "ThirdStar".

#include "platform/anim/animator.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

class StarsAnimation : public engine::Component {
  public:
    engine::Ref<engine::anim::Animator> animator;

    void Update() override;  // debug keys G, H, J
    void ShowOneStar();
    void ShowTwoStar();
    void ShowThreeStar();
    void RestartStarAnimation();

  private:
    void Set(const char* flag, bool value);
};
