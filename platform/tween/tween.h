#pragma once
// One running tween: a value moved from its start to its end over a duration, through an apply
// function the TweenManager builds. The start is read when the tween begins (after its delay),
// so chained tweens start where the previous one left the value.
//
// Lifetime: the TweenManager owns every tween. Keep a Ref<Tween> to reach one later; it reads
// as empty once the tween has completed or been killed and the tween phase has removed it.
// A tween whose target or owner is destroyed dies silently: no further apply, no callbacks.
//
// A tween created during a frame first advances in the next frame's tween phase, so it takes
// its full duration measured from the frame it was created in.

#include "platform/engine/ref.h"
#include "platform/engine/time.h"
#include "platform/tween/ease.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine::tween {

class TweenManager;

enum class LoopType { Restart, Yoyo };

class Tween : public Object {
  public:
    // Settings; meant to be chained right after creation.
    Tween& SetId(std::string id);
    Tween& SetId(int id);
    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // `loops` plays in all (-1: forever); Yoyo plays every second loop backwards.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Unscaled tweens advance by the real frame time and run on while the time scale is 0.
    Tween& SetUpdate(bool unscaled);
    // Placed at every fixed step's moment as well as at the frame's, so what the physics steps
    // test (a drop in flight, a volume following the paddle) stands where it is at each step
    // rather than once a frame. Scaled tweens only.
    Tween& SetPlacedAtSteps();
    // Ties the tween to an object: it dies with it and Kill(object) finds it. Value tweens and
    // transform shortcuts set this themselves; use it on delayed calls owned by a component.
    Tween& SetTarget(Object& target);
    // Ties the callbacks to the object they reach into, when that is not the target (a
    // component whose transform is tweened): once it is destroyed no callback runs and the
    // tween dies.
    Tween& SetOwner(const Object& owner);
    Tween& OnComplete(std::function<void()> call);
    Tween& OnUpdate(std::function<void()> call);  // after every applied step

    void Pause() { paused_ = true; }
    void Play() { paused_ = false; }
    // Jumps to the end value and calls OnComplete (not for a tween that already ended).
    void Complete();
    // Stops where it is, without OnComplete.
    void Kill() { killed_ = true; }

    bool active() const { return !killed_ && !completed_; }
    bool paused() const { return paused_; }
    bool unscaled() const { return unscaled_; }
    bool placedAtSteps() const { return placedAtSteps_; }
    float duration() const { return duration_; }
    double elapsed() const { return elapsed_; }  // time played, delay excluded, loops included
    Ease ease() const { return ease_; }
    bool HasId(std::string_view id) const { return hasStringId_ && stringId_ == id; }
    bool HasId(int id) const { return hasIntId_ && intId_ == id; }
    bool HasTarget(const Object& target) const { return target_.get() == &target; }

  private:
    friend class TweenManager;
    using Begin = std::function<void()>;
    using Apply = std::function<void(float progress)>;

    Tween(float duration, Begin begin, Apply apply, const Time& now);
    void Advance(float delta);  // called once per tween phase
    void ApplyLoop(int loop, float fraction);
    void Finish();
    bool TargetLost() const {  // the target or the owner
        return (hasTarget_ && !target_) || (hasOwner_ && owner_.expired());
    }

    float duration_;
    Begin begin_;
    Apply apply_;
    // When it was made: its first advance covers the time since then, so a tween made during a
    // fixed step (whose clock is behind the frame's) loses no time.
    long createdFrame_;
    double createdTime_;
    double createdUnscaledTime_;
    bool caughtUp_ = false;
    bool placedAtSteps_ = false;
    double placedAt_;  // the scaled moment a tween placed at steps was last advanced to
    std::function<void()> onComplete_;
    std::function<void()> onUpdate_;
    Ref<Object> target_;
    bool hasTarget_ = false;
    std::weak_ptr<const void> owner_;
    bool hasOwner_ = false;
    std::string stringId_;
    int intId_ = 0;
    bool hasStringId_ = false;
    bool hasIntId_ = false;
    Ease ease_ = Ease::OutQuad;  // the default easing of every tween
    float delayLeft_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    bool unscaled_ = false;
    bool begun_ = false;
    bool paused_ = false;
    bool killed_ = false;
    bool completed_ = false;
    double elapsed_ = 0;
};

}  // namespace engine::tween
