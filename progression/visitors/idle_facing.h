#pragma once
// Turns an idling visitor to the way its waypoint faces (StopFacing), if it has one. Runs after
// the tweens, before TurnSmoother on the same object eases the turn.

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "progression/visitors/humanoid_controller.h"

class IdleFacing : public engine::Component {
  public:
    engine::Ref<HumanoidController> walker;

    void LateUpdate() override;
};
