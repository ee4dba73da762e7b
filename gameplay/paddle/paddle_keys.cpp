/*
 * Moves the paddle lane by lane from key presses and holds. Each fixed step and each frame first
 * runs ReadUpTo, which turns input into a target lane on the unscaled clock, then GlideTo, which
 * moves the pose towards that lane on the scaled clock.
 */
#include "gameplay/paddle/paddle_keys.h"

#include "gameplay/hud/tut_manager.h"
#include "gameplay/paddle/paddle_controller.h"
#include "platform/engine/engine.h"
#include "platform/engine/input.h"

#include <algorithm>
#include <cmath>

using engine::KeyCode;

namespace {

int Presses(const engine::Input& input, KeyCode key, KeyCode padKey, double from, double to) {
    return input.KeyPressesBetween(key, from, to) + input.KeyPressesBetween(padKey, from, to);
}

bool Held(const engine::Input& input, KeyCode key, KeyCode padKey, double at) {
    return input.KeyHeldAt(key, at) || input.KeyHeldAt(padKey, at);
}

}  // namespace

void PaddleKeys::FixedUpdate() {
    ReadUpTo(time().inputTime);
    GlideTo(time().time);
}

void PaddleKeys::Update() {
    ReadUpTo(time().unscaledTime);
    GlideTo(time().time);
}

void PaddleKeys::ReadUpTo(double moment) {
    // Fixed steps and the frame share this mark, so a press is counted once.
    if (moment <= readUpTo_) return;
    const engine::Input& input = engine().input();
    const int left = Presses(input, KeyCode::LeftArrow, KeyCode::GamepadLeft, readUpTo_, moment);
    const int right = Presses(input, KeyCode::RightArrow, KeyCode::GamepadRight, readUpTo_, moment);
    // Moved on before the early returns, so presses made during a drag or a pause are dropped
    // instead of replayed later.
    readUpTo_ = moment;
    if (left + right > 0 && tutManager && tutManager->adShowed) {
        tutManager->OnButtonDown();  // the press that starts the life moves nothing
        return;
    }
    if (!paddle || paddle->draggin || time().timeScale <= 0) {
        steering_ = false;  // a finger holds the paddle, or the run stands still
        heldDirection_ = 0;
        return;
    }
    if (left + right > 0 && !steering_) {
        steering_ = true;
        pose_ = std::clamp(paddle->time, 0.0f, 1.0f);
        // Steering starts from the lane nearest the current pose: 0.5 * 11 = 5.5 rounds to lane 6,
        // and one right press then targets lane 7.
        targetLane_ = static_cast<int>(std::lround(pose_ * (kLanes - 1)));
        placedAt_ = time().time;
    }
    if (!steering_) return;
    targetLane_ += right - left;
    const bool heldLeft = Held(input, KeyCode::LeftArrow, KeyCode::GamepadLeft, moment);
    const bool heldRight = Held(input, KeyCode::RightArrow, KeyCode::GamepadRight, moment);
    const int direction = heldLeft == heldRight ? 0 : (heldRight ? 1 : -1);
    if (direction != heldDirection_) {
        heldDirection_ = direction;
        // Set back by one interval so that the first repeat falls 0.2 s from now: 0.15 here plus
        // the 0.05 added in the loop.
        lastRepeat_ = moment + kRepeatDelay - kRepeatEvery;
    } else if (direction != 0) {
        // A long gap yields several repeats: 0.1 s adds two lanes.
        for (; moment >= lastRepeat_ + kRepeatEvery; lastRepeat_ += kRepeatEvery)
            targetLane_ += direction;
    }
    targetLane_ = std::clamp(targetLane_, 0, kLanes - 1);
}

void PaddleKeys::GlideTo(double now) {
    const double elapsed = now - placedAt_;
    placedAt_ = now;
    if (!steering_ || !paddle || elapsed <= 0) return;
    const float target = static_cast<float>(targetLane_) / (kLanes - 1);
    // In 0.01 s the pose covers one lane, 1/11 of the range; min and max stop it at the target.
    const float reach = static_cast<float>(elapsed) * kGlideLanesPerSecond / (kLanes - 1);
    pose_ = pose_ < target ? std::min(target, pose_ + reach) : std::max(target, pose_ - reach);
    paddle->SetPose(pose_);
}
