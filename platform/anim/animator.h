#pragma once
// Plays an AnimatorController on its object. Every frame's animation phase (after Update, so
// this frame's Play and parameter changes are seen) advances the current state by the frame
// time × `speed` × the state's speed, takes at most one transition, then samples the state's
// clip. Speed 0 freezes the clock, so Play(state, 0, t) shows the clip at normalized time t.
// Disabling the animator (or its object) rewinds it: it comes back in the default state at
// time 0 with every parameter at its default.
//
// A clip's events fire in that phase when the state's time passes theirs (an event at 0 as the
// state first advances; a looping clip's on every lap), before the transitions are tried. A
// jump by Play fires none, and a frozen animator none. An event whose handler calls Play ends
// the old state's events of that frame.
//
// With a cross-fade, every change of state (a transition, or Play of another state or from
// another time) blends the transforms the new state's clip poses from where they stood at the
// change to the new clip's pose, eased over `crossFade` seconds of the animator's frame time,
// so a figure going from standing to walking does not jump.

#include "platform/anim/animator_controller.h"
#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/ref.h"
#include "platform/engine/transform.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::anim {

enum class AnimatorUpdateMode { Normal, UnscaledTime };

struct AnimatorStateInfo {
    std::string name;
    float normalizedTime = 0;  // played time / length; passes 1 as it plays on (loops count)
    float length = 0;          // seconds of the state's clip
    float speed = 1;
    bool loop = false;
    bool IsName(std::string_view stateName) const { return name == stateName; }
};

class Animator : public Component {
  public:
    float speed = 1;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    float crossFade = 0;  // seconds; 0 switches poses at once

    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return controller_.get(); }

    // Switches to `stateName` now. Without `normalizedTime`, a state that is already playing
    // keeps its time and any other starts at 0. Only layer 0 exists (-1 means it too).
    void Play(std::string_view stateName, int layer = -1,
              std::optional<float> normalizedTime = std::nullopt);
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    bool HasState(std::string_view stateName) const;

    // Setting a parameter the controller does not declare logs one warning and does nothing.
    void SetBool(std::string_view name, bool value);
    void SetInteger(std::string_view name, int value);
    void SetFloat(std::string_view name, float value);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool GetBool(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    float GetFloat(std::string_view name) const;

    // The handler of the clip events named `function`; an event without one logs one warning.
    void BindEvent(std::string function, std::function<void()> handler);

    // Called by the animation phase with the frame time this animator runs on.
    void Advance(float delta, const FloatPropertyLookup& properties);
    // Shows the current state's pose at its present time: no time passes, no event fires, no
    // transition is taken.
    void PoseNow(const FloatPropertyLookup& properties);

    void OnEnable() override;
    void OnDisable() override;

  private:
    void Rewind();
    float Get(std::string_view name) const;
    void Set(std::string_view name, ParameterType type, float value);
    void WarnOnce(std::string_view what, std::string_view name);
    void TakeTransition();
    bool ConditionsHold(const AnimatorTransition& transition) const;
    float NormalizedTime() const;
    float StateLength() const;
    void Sample(const FloatPropertyLookup& properties);
    void FireEvents(float from, float to);
    bool Passed(float eventTime, float from, float to) const;
    void SwitchTo(size_t state, float time);
    void HoldPose();
    void BlendFromHeldPose();

    // The pose of the new state's transforms at the last change of state.
    struct HeldPose {
        Ref<Transform> target;
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<float> values_;  // one per declared parameter, in declaration order
    std::vector<std::string> warned_;
    std::vector<std::pair<std::string, std::function<void()>>> eventHandlers_;
    unsigned plays_ = 0;  // counts Play calls, so a handler's Play stops the old events
    size_t state_ = 0;
    float stateTime_ = 0;  // seconds played in the current state
    std::vector<HeldPose> held_;
    float blendTime_ = 0;  // seconds since the last change of state
};

}  // namespace engine::anim
