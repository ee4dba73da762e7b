/*
 * Advances one tween through its life: delay, begin, repeated applies, then the end. Advance takes
 * the time that passed, uses up the delay first, runs begin once and turns the elapsed time into a
 * loop and a fraction for ApplyLoop. Reaching the last loop's end and calling Complete both lead
 * to Finish, which applies the end value and runs the callbacks.
 */
#include "platform/tween/tween.h"

#include <cassert>
#include <cmath>

namespace engine::tween {
namespace {
// Frame times are floats: without slack, 60 frames of 1/60 s can fall short of one second.
constexpr double kEndSlack = 1e-6;
}  // namespace

Tween::Tween(float duration, Begin begin, Apply apply, const Time& now)
    : duration_(duration),
      begin_(std::move(begin)),
      apply_(std::move(apply)),
      createdFrame_(now.frameCount),
      createdTime_(now.time),
      createdUnscaledTime_(now.unscaledTime),
      placedAt_(now.time) {
    assert(duration >= 0 && "a tween cannot have a negative duration");
}

Tween& Tween::SetId(std::string id) {
    stringId_ = std::move(id);
    hasStringId_ = true;
    return *this;
}

Tween& Tween::SetId(int id) {
    intId_ = id;
    hasIntId_ = true;
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    ease_ = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    delayLeft_ = seconds;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    assert((loops >= 1 || loops == -1) && "SetLoops takes a count of 1 or more, or -1 (forever)");
    loops_ = loops;
    loopType_ = type;
    return *this;
}

Tween& Tween::SetUpdate(bool unscaled) {
    unscaled_ = unscaled;
    return *this;
}

Tween& Tween::SetPlacedAtSteps() {
    assert(!unscaled_ && "only scaled tweens are placed at the fixed steps");
    placedAtSteps_ = true;
    return *this;
}

Tween& Tween::SetTarget(Object& target) {
    // The flag tells a target that was never set from one that has died, as the reference is empty
    // in both cases; SetOwner does the same.
    target_ = Ref<Object>(target);
    hasTarget_ = true;
    return *this;
}

Tween& Tween::SetOwner(const Object& owner) {
    owner_ = owner.Lifetime();
    hasOwner_ = true;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> call) {
    onComplete_ = std::move(call);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> call) {
    onUpdate_ = std::move(call);
    return *this;
}

void Tween::ApplyLoop(int loop, float fraction) {
    const bool backwards = loopType_ == LoopType::Yoyo && loop % 2 == 1;
    // The fraction is mirrored before easing, so a backward pass retraces the forward curve: loop
    // 1 at 0.25 evaluates the ease at 0.75. Delayed calls have no apply function.
    if (apply_) apply_(Evaluate(ease_, backwards ? 1 - fraction : fraction));
}

void Tween::Advance(float delta) {
    if (!active() || paused_) return;
    if (TargetLost()) {
        killed_ = true;
        return;
    }
    if (delayLeft_ > 0) {
        delayLeft_ -= delta;
        if (delayLeft_ > 0) return;
        // Time left over from the delay is played at once: 0.1 s left and a step of 0.25 s start
        // the tween 0.15 s in.
        delta = -delayLeft_;
        delayLeft_ = 0;
    }
    if (!begun_) {
        begun_ = true;
        if (begin_) begin_();
    }
    elapsed_ += delta;
    // A duration of 0 ends on the first advance after the delay; endless tweens (-1) never enter
    // here.
    if (loops_ > 0 && elapsed_ + kEndSlack >= static_cast<double>(duration_) * loops_) {
        Finish();
        return;
    }
    int loop = 0;
    float fraction = 1;
    if (duration_ > 0) {
        // With duration 2 and 5 s elapsed, two loops are done, so the parity is 0 and the fraction
        // 0.5. The remainder also keeps the cast in range however long an endless tween runs.
        const double loops = std::floor(elapsed_ / duration_);
        loop = static_cast<int>(std::fmod(loops, 2.0));  // only its parity matters (Yoyo)
        fraction = static_cast<float>((elapsed_ - loops * duration_) / duration_);
    }
    ApplyLoop(loop, fraction);
    // The apply call may have killed the tween or destroyed its target.
    if (onUpdate_ && active() && !TargetLost()) onUpdate_();
}

void Tween::Complete() {
    if (!active()) return;
    if (TargetLost()) {
        killed_ = true;
        return;
    }
    // A tween completed during its delay has not read its start yet, and apply relies on that.
    if (!begun_) {
        begun_ = true;
        if (begin_) begin_();
    }
    Finish();
}

void Tween::Finish() {
    // A Yoyo tween of 2 loops ends on loop 1 at fraction 1, which is back at its start value. An
    // endless one ends as loop 0, at its end value.
    ApplyLoop(loops_ > 0 ? loops_ - 1 : 0, 1);
    // Set before the callbacks, so a Complete() called from one of them returns at once.
    completed_ = true;
    if (onUpdate_ && !TargetLost()) onUpdate_();
    if (onComplete_ && !TargetLost()) {
        // Moved out first: the callback may start tweens or kill this one.
        auto call = std::move(onComplete_);
        call();
    }
}

}  // namespace engine::tween
