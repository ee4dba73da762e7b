#include "progression/visitors/turn_smoother.h"

#include "platform/engine/transform.h"

#include <cmath>

namespace {
constexpr float kTurnRate = 7;  // per second: 90 % of a turn in a third of a second
}

void TurnSmoother::LateUpdate() {
    const engine::Quaternion target = transform().rotation();
    if (!started_) {
        shown_ = target;
        started_ = true;
        return;
    }
    const float step = 1 - std::exp(-kTurnRate * time().unscaledDeltaTime);
    shown_ = glm::normalize(glm::slerp(shown_, target, step));
    transform().SetRotation(shown_);
}
