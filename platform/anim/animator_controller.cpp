/*
 * Builds an animation state machine through chained calls and finds its states and parameters by
 * name. The Add methods append to vectors and check each entry against what is already there, so
 * states and parameters have to be added before the transitions that name them. The checks are
 * asserts and vanish when NDEBUG is defined.
 */
#include "platform/anim/animator_controller.h"

#include <algorithm>
#include <cassert>

namespace engine::anim {

AnimatorController& AnimatorController::AddState(std::string name,
                                                 std::shared_ptr<const AnimationClip> clip,
                                                 float speed) {
    assert(FindState(name) == nullptr && "animator state names must be unique");
    states_.push_back({std::move(name), std::move(clip), speed});
    return *this;
}

AnimatorController& AnimatorController::AddParameter(std::string name, ParameterType type,
                                                     float defaultValue) {
    assert(FindParameter(name) == nullptr && "animator parameter names must be unique");
    parameters_.push_back({std::move(name), type, defaultValue});
    return *this;
}

AnimatorController& AnimatorController::AddTransition(AnimatorTransition transition) {
    assert((transition.from.empty() || FindState(transition.from) != nullptr) &&
           "transition from a state that does not exist: add the state first");
    assert(FindState(transition.to) != nullptr &&
           "transition to a state that does not exist: add the state first");
    // The optional is tested for presence, not value, so an exit time of 0 without conditions
    // passes.
    assert((!transition.conditions.empty() || transition.exitTime) &&
           "a transition needs a condition or an exit time, or it fires on every update");
    // With NDEBUG the assert expands to nothing and leaves the loop variable unused, hence the
    // attribute.
    for ([[maybe_unused]] const AnimatorCondition& condition : transition.conditions) {
        assert(FindParameter(condition.parameter) != nullptr &&
               "transition condition on an undeclared parameter: AddParameter it first");
    }
    transitions_.push_back(std::move(transition));
    return *this;
}

AnimatorController& AnimatorController::SetDefaultState(std::string_view name) {
    const AnimatorState* state = FindState(name);
    assert(state != nullptr && "SetDefaultState: no state of that name");
    // Kept as an index because a pointer would dangle once a later AddState reallocates the
    // vector; the third state added gives 2.
    defaultState_ = static_cast<size_t>(state - states_.data());
    return *this;
}

// Linear search, null when no name matches. The pointer refers into states_, so a later AddState
// can invalidate it.
const AnimatorState* AnimatorController::FindState(std::string_view name) const {
    auto found = std::find_if(states_.begin(), states_.end(),
                              [name](const AnimatorState& s) { return s.name == name; });
    return found == states_.end() ? nullptr : &*found;
}

const AnimatorParameter* AnimatorController::FindParameter(std::string_view name) const {
    auto found = std::find_if(parameters_.begin(), parameters_.end(),
                              [name](const AnimatorParameter& p) { return p.name == name; });
    return found == parameters_.end() ? nullptr : &*found;
}

}  // namespace engine::anim
