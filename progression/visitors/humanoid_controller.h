#pragma once
// One walking visitor: it stands at a waypoint, idles 1-15 s, walks one of the authored paths to
// a free waypoint, idles again, for as long as the scene lives. The walk claims its destination
// before it starts and frees the waypoint it leaves, so no two visitors stand at or head for one
// waypoint. Everything runs on real time: a frozen time scale leaves the gallery alive.
//
// The animator gets "reset" (bool), "walk" and "idle" (ints, 0 = off, 1-4 = variant); the walk
// variant also sets the pace (see GetWalkingMultiplier).

#include "platform/anim/animator.h"
#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/random.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"

#include <cstdint>
#include <vector>

class DestinationWaypoint;
class HumanoidPathManager;

class HumanoidController : public engine::Component {
  public:
    engine::Ref<HumanoidPathManager> humanoidPathManager;
    engine::Ref<DestinationWaypoint> currentWaypoint;
    std::vector<engine::Vector3> newDests;  // the points of the walk under way, reused
    int randomAnim = 1;                     // the animation variant in use, 1-4
    engine::Ref<engine::anim::Animator> anims;

    explicit HumanoidController(uint64_t seed = 1) : random_(seed) {}

    void Start() override;

    void SetupHumanoid();
    void OnMoveComplete();  // idle, then walk on after a while; also the end of every walk
    void StartMovement();
    // How long this walk variant takes over an authored path, as a share of its duration.
    float GetWalkingMultiplier() const;

    engine::Routine PlayWalkingAnimation();
    engine::Routine PlayIdleAnimation();

  private:
    engine::Routine StartMovementAfter(float seconds);
    void SetAnimation(int walk, int idle);

    engine::Random random_;
};
