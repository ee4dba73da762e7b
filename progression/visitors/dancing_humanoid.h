#pragma once
// One dancer: plays a random dance of its group and switches to another random one (maybe the
// same) every 20-40 s of real time. At each switch its first child, the body the dances move,
// goes back to where it stood, so no drift builds up.

#include "platform/anim/animator.h"
#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/random.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"

#include <cstdint>
#include <string>
#include <vector>

class DancingHumansController;

class DancingHumanoid : public engine::Component {
  public:
    engine::Ref<engine::anim::Animator> anim;
    engine::Ref<DancingHumansController> dancingHumansController;
    std::vector<std::string> allDanceMoveNames;
    engine::Vector3 startPosition{};  // world position of the first child at creation

    explicit DancingHumanoid(uint64_t seed = 1) : random_(seed) {}

    void Awake() override;
    void Start() override;

    void StartRandomDancing();
    engine::Routine RandomDancing();

  private:
    void PlayRandomDance();

    engine::Random random_;
};
