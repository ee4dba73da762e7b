/*
 * Turns drags, wheel steps and scroll requests into one item position. Drag and Wheel write
 * position_ themselves, while ScrollTo fills autoScroll_ for later frames. Advance then lets one
 * driver act, in a fixed order: animated scroll, drag, rested wheel, free motion. Free motion
 * applies inertia and fills autoScroll_ itself for a spring back or a snap. A jump, hold, new drag
 * or wheel step clears autoScroll_ and drops its completion uncalled.
 */
#include "framework/ui/scroller_motion.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Kivomar::Framework {

namespace {

constexpr float kStopVelocity = 0.001f;
constexpr float kDragVelocitySmoothing = 10;
// A spring back ends when it is this close to its end and this slow (items, items per second).
constexpr float kSpringRestDistance = 0.0005f;
constexpr float kSpringRestVelocity = 0.01f;

// How far a drag beyond an end shows: it gives way less the further it goes, never past one
// viewport (`viewSize` items).
float RubberBand(float overStretch, float viewSize) {
    if (viewSize <= 0) return 0;
    // With a viewport of 1 item, a pull of 1 item past the end shows about 0.35 and a pull of 10
    // about 0.85.
    const float shown = (1 - 1 / (std::abs(overStretch) * 0.55f / viewSize + 1)) * viewSize;
    return std::copysign(shown, overStretch);
}

// A critically damped spring toward `target` that closes most of the distance in about
// `smoothTime` seconds; `velocity` carries over between frames.
float SpringToward(float current, float target, float& velocity, float smoothTime,
                   float deltaTime) {
    smoothTime = std::max(smoothTime, 0.0001f);
    const float omega = 2 / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x) and stays between 0 and 1 however long the frame is. With smoothTime
    // 0.1 and a 0.02 s frame, x is 0.4 and decay about 0.67; from rest at -1 toward 0 the result
    // is about -0.94.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    return target + (change + temp) * decay;
}

}  // namespace

float ScrollerMotion::LastPosition() const {
    return static_cast<float>(std::max(totalCount_ - 1, 0));
}

float ScrollerMotion::Offset(float position) const {
    if (settings_.movementType == MovementType::Unrestricted) return 0;
    if (position < 0) return -position;
    if (position > LastPosition()) return LastPosition() - position;
    return 0;
}

float ScrollerMotion::Clamped(float position) const {
    // LastPosition is never negative, so the bounds stay in order even for an empty scroller,
    // which gives 0.
    return std::clamp(position, 0.0f, LastPosition());
}

float ScrollerMotion::Nearest(float position) const {
    const float whole = std::round(position);
    return settings_.movementType == MovementType::Unrestricted ? whole : Clamped(whole);
}

bool ScrollerMotion::AwaitsSnap() const {
    // userMoved_ keeps this from overriding a fractional position that JumpTo or ScrollTo set on
    // purpose.
    return settings_.snap.Enable && userMoved_ && !hold_ && !scrolling_ &&
           position_ != Nearest(position_);
}

void ScrollerMotion::JumpTo(float position) {
    autoScroll_ = {};
    userMoved_ = false;
    position_ = position;
    prevPosition_ = position;
}

void ScrollerMotion::ScrollTo(float position, float duration, engine::Ease easing,
                              std::function<void()> onComplete) {
    velocity_ = 0;
    userMoved_ = false;
    if (duration <= 0) {
        JumpTo(position);
        if (onComplete) onComplete();
        return;
    }
    autoScroll_ = {true, false, duration, easing, 0, position_, position, std::move(onComplete)};
}

void ScrollerMotion::Hold() {
    hold_ = true;
    // Counts a press as a user move, so that after Release AwaitsSnap lets a scroller stopped
    // between items settle.
    userMoved_ = true;
    velocity_ = 0;
    autoScroll_ = {};
}

void ScrollerMotion::Release() {
    hold_ = false;
}

void ScrollerMotion::BeginDrag(float pointer) {
    hold_ = false;
    dragging_ = true;
    autoScroll_ = {};
    dragStartPointer_ = pointer;
    dragStartPosition_ = position_;
    prevPosition_ = position_;
}

void ScrollerMotion::Drag(float pointer) {
    if (!dragging_) return;
    // Measured from the start of the drag, not from the last pointer, so the rubber band never
    // compounds and pulling back retraces the same path.
    float position = dragStartPosition_ + (pointer - dragStartPointer_);
    switch (settings_.movementType) {
        case MovementType::Unrestricted:
            break;
        case MovementType::Clamped:
            position = Clamped(position);
            break;
        case MovementType::Elastic: {
            const float offset = Offset(position);
            // Position plus offset is the end itself, and the damped stretch is then taken off. At
            // -1 with sensitivity 1, offset is 1 and the result is 0 - 0.35 = -0.35.
            if (offset != 0)
                position = position + offset - RubberBand(offset, settings_.scrollSensitivity);
            break;
        }
    }
    position_ = position;
    userMoved_ = true;
}

void ScrollerMotion::EndDrag() {
    dragging_ = false;
}

void ScrollerMotion::Wheel(float delta) {
    autoScroll_ = {};
    velocity_ = 0;
    position_ = settings_.movementType == MovementType::Unrestricted ? position_ + delta
                                                                     : Clamped(position_ + delta);
    scrolling_ = true;
    // Keeps the next Advance from taking the wheel as rested; the first Advance without a new step
    // ends the wheel move.
    wheelThisFrame_ = true;
    userMoved_ = true;
}

void ScrollerMotion::Advance(float deltaTime) {
    // The drag speed below divides by the frame time.
    if (deltaTime <= 0) return;
    const bool wheelRested = scrolling_ && !wheelThisFrame_;
    wheelThisFrame_ = false;
    if (autoScroll_.Enable) {
        AdvanceAutoScroll(deltaTime);
    } else if (dragging_) {
        const float observed = (position_ - prevPosition_) / deltaTime;
        // A 0.02 s frame takes up a fifth of the difference. From 0.1 s on the factor is capped at
        // 1, so the velocity cannot overshoot the observed speed.
        velocity_ += (observed - velocity_) * std::min(deltaTime * kDragVelocitySmoothing, 1.0f);
    } else if (wheelRested) {
        scrolling_ = false;
        if (settings_.snap.Enable) SnapToNearest();
    } else if (Offset(position_) != 0 || velocity_ != 0 || AwaitsSnap()) {
        AdvanceFree(deltaTime);
    }
    prevPosition_ = position_;
}

void ScrollerMotion::AdvanceFree(float deltaTime) {
    const float offset = Offset(position_);
    if (settings_.movementType == MovementType::Elastic && offset != 0) {
        // velocity_ is left as it is, so a fling past the end carries on into the spring.
        autoScroll_ = {true, true, 0, engine::Ease::Linear, 0, position_, position_ + offset, {}};
        AdvanceAutoScroll(deltaTime);
        return;
    }
    if (!settings_.inertia) {
        velocity_ = 0;
        if (settings_.snap.Enable) SnapToNearest();
        return;
    }
    // The power makes the decay independent of the frame rate: at a rate of 0.03, a velocity of 10
    // falls to about 1.7 after half a second and 0.3 after one.
    velocity_ *= std::pow(settings_.decelerationRate, deltaTime);
    if (std::abs(velocity_) < kStopVelocity) velocity_ = 0;
    position_ += velocity_ * deltaTime;
    if (settings_.movementType == MovementType::Clamped && Offset(position_) != 0) {
        position_ = Clamped(position_);
        velocity_ = 0;
    }
    if (settings_.snap.Enable && std::abs(velocity_) < settings_.snap.VelocityThreshold)
        SnapToNearest();
}

void ScrollerMotion::AdvanceAutoScroll(float deltaTime) {
    AutoScroll& scroll = autoScroll_;
    if (scroll.Elastic) {
        position_ =
            SpringToward(position_, scroll.EndPosition, velocity_, settings_.elasticity, deltaTime);
        const bool resting = std::abs(position_ - scroll.EndPosition) < kSpringRestDistance &&
                             std::abs(velocity_) < kSpringRestVelocity;
        if (resting) Finish();
        return;
    }
    scroll.Elapsed += deltaTime;
    // Duration is above 0 here, since ScrollTo jumps at once for anything else.
    const float t = std::min(scroll.Elapsed / scroll.Duration, 1.0f);
    position_ = scroll.StartPosition + (scroll.EndPosition - scroll.StartPosition) *
                                           engine::Evaluate(scroll.EasingFunction, t);
    if (t >= 1) Finish();
}

void ScrollerMotion::SnapToNearest() {
    ScrollTo(Nearest(position_), settings_.snap.Duration, settings_.snap.Easing);
}

// The completion may start the next scroll, so the record is cleared first.
void ScrollerMotion::Finish() {
    position_ = autoScroll_.EndPosition;
    velocity_ = 0;
    std::function<void()> onComplete = std::move(autoScroll_.OnComplete);
    autoScroll_ = {};
    if (onComplete) onComplete();
}

}  // namespace Kivomar::Framework
