#pragma once
// The state machine an Animator plays, authored in code and shared between animators: named
// states each playing a clip, typed parameters with their defaults, and transitions. A
// transition fires when all its conditions hold (and, with an exit time, once the current state
// has played that normalized time); it switches at once, without blending, and consumes the
// triggers it tested. Transitions from any state are tried first and never re-enter the state
// that is playing. One layer (layer 0).

#include "platform/anim/animation_clip.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::anim {

enum class ParameterType { Bool, Int, Float, Trigger };

struct AnimatorParameter {
    std::string name;
    ParameterType type;
    float defaultValue = 0;  // bools and triggers: 0 or 1
};

enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    std::string parameter = {};
    ConditionMode mode = ConditionMode::If;  // If/IfNot for bools and triggers
    float threshold = 0;
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;  // may be empty: a state that poses nothing
    float speed = 1;
};

struct AnimatorTransition {
    std::string from = {};  // empty: from any state
    std::string to = {};
    std::vector<AnimatorCondition> conditions = {};
    std::optional<float> exitTime = {};  // normalized time of `from` the transition waits for
};

class AnimatorController {
  public:
    // The first state added is the default one unless SetDefaultState says otherwise.
    AnimatorController& AddState(std::string name, std::shared_ptr<const AnimationClip> clip,
                                 float speed = 1);
    AnimatorController& AddParameter(std::string name, ParameterType type, float defaultValue = 0);
    AnimatorController& AddTransition(AnimatorTransition transition);
    AnimatorController& SetDefaultState(std::string_view name);

    const AnimatorState* FindState(std::string_view name) const;
    const AnimatorParameter* FindParameter(std::string_view name) const;
    const std::vector<AnimatorState>& states() const { return states_; }
    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
    const std::vector<AnimatorTransition>& transitions() const { return transitions_; }
    size_t defaultState() const { return defaultState_; }

  private:
    std::vector<AnimatorState> states_;
    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimatorTransition> transitions_;
    size_t defaultState_ = 0;
};

}  // namespace engine::anim
