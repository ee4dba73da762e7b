#include "progression/visitors/stride_sync.h"

#include "platform/engine/transform.h"
#include "progression/visitors/humanoid_motions.h"

#include <algorithm>
#include <cmath>

namespace {
// A frame's speed is noisy with uneven frame times; about a tenth of a second smooths it.
constexpr float kSmoothingRate = 10;
// Beyond these the gait would look broken rather than fast or slow.
constexpr float kSlowest = 0.4f;
constexpr float kFastest = 2.2f;
}  // namespace

void StrideSync::Update() {
    const engine::Vector3 position = transform().position();
    const float delta = time().unscaledDeltaTime;
    if (measured_ && delta > 0) {
        const engine::Vector2 moved{position.x - lastPosition_.x, position.z - lastPosition_.z};
        const float speed = glm::length(moved) / delta;
        groundSpeed_ += (speed - groundSpeed_) * (1 - std::exp(-kSmoothingRate * delta));
    }
    lastPosition_ = position;
    measured_ = true;
    if (!animator) return;
    const float pace = humanoid_motions::WalkPace(animator->GetCurrentAnimatorStateInfo(0).name) *
                       transform().lossyScale().y;
    animator->speed = pace > 0 ? std::clamp(groundSpeed_ / pace, kSlowest, kFastest) : 1.0f;
}
