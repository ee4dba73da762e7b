/*
 * Runs one state machine over a shared, read-only controller, keeping the parameter values,
 * current state and clock here. Advance moves the clock, fires the events it passed, tries one
 * transition, samples the clip and then blends from the held pose, in that order. Play and
 * transitions both end in SwitchTo, which resets the clock and, with a cross-fade, records where
 * the new clip's transforms stand. state_ and values_ are indexed by the controller's own tables,
 * so they are valid only for the controller they were built from.
 */
#include "platform/anim/animator.h"

#include "platform/anim/animation_system.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace engine::anim {
namespace {
// What an empty state (no clip, or a clip without keys) counts as, so exit times still pass.
constexpr float kEmptyStateLength = 1;
}  // namespace

// The rewind is required, not a courtesy: values_ and state_ still fit the previous controller's
// tables until it runs.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    Rewind();
}

// Rebuilds values_ in the controller's parameter order, which Get and Set rely on for their
// indexing. Bound event handlers and the warnings already given survive, and no transform is
// written, so the object keeps its last pose.
void Animator::Rewind() {
    values_.clear();
    held_.clear();
    state_ = 0;
    stateTime_ = 0;
    if (!controller_) return;
    for (const AnimatorParameter& parameter : controller_->parameters()) {
        values_.push_back(parameter.defaultValue);
    }
    state_ = controller_->defaultState();
}

void Animator::OnEnable() {
    engine().GetSubsystem<AnimationSystem>().Register(*this);
}

void Animator::OnDisable() {
    engine().GetSubsystem<AnimationSystem>().Unregister(*this);
    Rewind();
}

// The key joins kind and name, so a state and a parameter with the same name each get their own
// warning. Without the list, a missing name used each frame would flood the log.
void Animator::WarnOnce(std::string_view what, std::string_view name) {
    const std::string key = std::string(what) + ":" + std::string(name);
    if (std::find(warned_.begin(), warned_.end(), key) != warned_.end()) return;
    warned_.push_back(key);
    LogWarning("Animator on '" + gameObject().name() + "': no " + std::string(what) + " '" +
               std::string(name) + "'");
}

bool Animator::HasState(std::string_view stateName) const {
    return controller_ && controller_->FindState(stateName) != nullptr;
}

void Animator::Play(std::string_view stateName, [[maybe_unused]] int layer,
                    std::optional<float> normalizedTime) {
    assert((layer == -1 || layer == 0) && "Animator has one layer: pass 0 or -1");
    const AnimatorState* state = controller_ ? controller_->FindState(stateName) : nullptr;
    if (state == nullptr) {
        WarnOnce("state", stateName);
        return;
    }
    // FindState returns a pointer into the states vector, so its distance from the start is the
    // index.
    const size_t index = static_cast<size_t>(state - controller_->states().data());
    // Returns before plays_ is counted, so an event handler that asks for the state already
    // playing does not cut off that frame's remaining events. Passing a time, even 0, restarts the
    // state instead.
    if (!normalizedTime && index == state_) return;
    ++plays_;
    state_ = index;  // first, so the time is read against the new state's length
    SwitchTo(index, normalizedTime.value_or(0) * StateLength());
}

void Animator::SwitchTo(size_t state, float time) {
    state_ = state;
    stateTime_ = time;
    // state_ must already name the new state, since HoldPose captures the transforms of its clip.
    // They still hold the old pose here because nothing has been sampled since the switch.
    if (crossFade > 0) HoldPose();
}

void Animator::HoldPose() {
    held_.clear();
    blendTime_ = 0;
    const AnimatorState& state = controller_->states()[state_];
    if (!state.clip) return;
    for (Transform* target : state.clip->BoundTransforms(gameObject())) {
        held_.push_back(
            {target, target->localPosition(), target->localRotation(), target->localScale()});
    }
}

// Must follow Sample, which has just written the new clip's full pose: the blend reads that pose
// back and overwrites it. Calling it twice without sampling again would blend an already blended
// pose.
void Animator::BlendFromHeldPose() {
    if (held_.empty()) return;
    // Also covers crossFade being set to 0 during a fade, which would otherwise divide by zero
    // below.
    if (blendTime_ >= crossFade) {
        held_.clear();
        return;
    }
    const float t = blendTime_ / crossFade;
    // Smoothstep easing, with zero slope at both ends. With crossFade 0.4 and blendTime_ 0.1, t is
    // 0.25 and the weight 0.0625 * 2.5, about 0.156.
    const float weight = t * t * (3 - 2 * t);
    for (const HeldPose& pose : held_) {
        Transform* target = pose.target.get();
        if (target == nullptr) continue;
        target->SetLocalPosition(glm::mix(pose.position, target->localPosition(), weight));
        target->SetLocalRotation(glm::slerp(pose.rotation, target->localRotation(), weight));
        target->SetLocalScale(glm::mix(pose.scale, target->localScale(), weight));
    }
}

// The result is above 0 in each case, so NormalizedTime can divide by it.
float Animator::StateLength() const {
    if (!controller_) return kEmptyStateLength;
    const AnimatorState& state = controller_->states()[state_];
    const float length = state.clip ? state.clip->length() : 0;
    return length > 0 ? length : kEmptyStateLength;
}

float Animator::NormalizedTime() const {
    return stateTime_ / StateLength();
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo([[maybe_unused]] int layer) const {
    assert((layer == -1 || layer == 0) && "Animator has one layer: pass 0 or -1");
    if (!controller_ || controller_->states().empty()) return {};
    const AnimatorState& state = controller_->states()[state_];
    return {state.name, NormalizedTime(), StateLength(), state.speed,
            state.clip && state.clip->loop()};
}

float Animator::Get(std::string_view name) const {
    const AnimatorParameter* parameter = controller_ ? controller_->FindParameter(name) : nullptr;
    if (parameter == nullptr) return 0;
    return values_[static_cast<size_t>(parameter - controller_->parameters().data())];
}

// Each type is stored as a float in one slot per parameter, with bools and triggers as 0 or 1. The
// type matters only to the assertion here and to the trigger reset in TakeTransition.
void Animator::Set(std::string_view name, [[maybe_unused]] ParameterType type, float value) {
    const AnimatorParameter* parameter = controller_ ? controller_->FindParameter(name) : nullptr;
    if (parameter == nullptr) {
        WarnOnce("parameter", name);
        return;
    }
    assert(parameter->type == type && "animator parameter set through the wrong type's setter");
    values_[static_cast<size_t>(parameter - controller_->parameters().data())] = value;
}

void Animator::SetBool(std::string_view name, bool value) {
    Set(name, ParameterType::Bool, value ? 1.0f : 0.0f);
}
void Animator::SetInteger(std::string_view name, int value) {
    Set(name, ParameterType::Int, static_cast<float>(value));
}
void Animator::SetFloat(std::string_view name, float value) {
    Set(name, ParameterType::Float, value);
}
void Animator::SetTrigger(std::string_view name) {
    Set(name, ParameterType::Trigger, 1);
}
void Animator::ResetTrigger(std::string_view name) {
    Set(name, ParameterType::Trigger, 0);
}
bool Animator::GetBool(std::string_view name) const {
    return Get(name) != 0;
}
int Animator::GetInteger(std::string_view name) const {
    return static_cast<int>(Get(name));
}
float Animator::GetFloat(std::string_view name) const {
    return Get(name);
}

bool Animator::ConditionsHold(const AnimatorTransition& transition) const {
    // Normalized time keeps growing over loops, so an exit time of 0.9 on a 2 second clip passes
    // at 1.8 seconds and stays passed. With no conditions, all_of is true and the exit time alone
    // decides.
    if (transition.exitTime && NormalizedTime() < *transition.exitTime) return false;
    return std::all_of(transition.conditions.begin(), transition.conditions.end(),
                       [this](const AnimatorCondition& condition) {
                           const float value = Get(condition.parameter);
                           switch (condition.mode) {
                               case ConditionMode::If:
                                   return value != 0;
                               case ConditionMode::IfNot:
                                   return value == 0;
                               case ConditionMode::Greater:
                                   return value > condition.threshold;
                               case ConditionMode::Less:
                                   return value < condition.threshold;
                               case ConditionMode::Equals:
                                   return value == condition.threshold;
                               case ConditionMode::NotEqual:
                                   return value != condition.threshold;
                           }
                           return false;
                       });
}

void Animator::TakeTransition() {
    const std::string& current = controller_->states()[state_].name;
    const AnimatorTransition* chosen = nullptr;
    // Any-state transitions first, then those of the current state.
    for (bool fromAny : {true, false}) {
        for (const AnimatorTransition& transition : controller_->transitions()) {
            if (transition.from.empty() != fromAny) continue;
            // An any-state transition is skipped if it leads to the current state, or it could
            // restart that state each frame while its conditions hold. One that names its source
            // may lead back to itself.
            if (fromAny ? transition.to == current : transition.from != current) continue;
            if (ConditionsHold(transition)) {
                chosen = &transition;
                break;
            }
        }
        if (chosen != nullptr) break;
    }
    if (chosen == nullptr) return;
    // Only the chosen transition's triggers are cleared. A trigger tested by a transition that
    // lost or failed stays set for later frames.
    for (const AnimatorCondition& condition : chosen->conditions) {
        const AnimatorParameter* parameter = controller_->FindParameter(condition.parameter);
        if (parameter->type == ParameterType::Trigger) {
            values_[static_cast<size_t>(parameter - controller_->parameters().data())] = 0;
        }
    }
    SwitchTo(static_cast<size_t>(controller_->FindState(chosen->to) - controller_->states().data()),
             0);
}

// Handlers are searched in binding order and the first match is called, so the earliest binding of
// a name wins.
void Animator::BindEvent(std::string function, std::function<void()> handler) {
    eventHandlers_.emplace_back(std::move(function), std::move(handler));
}

// Tests the span (from, to], open at the start so that an event exactly on a frame boundary fires
// in one frame, not two. The extra case for 0 lets an event at time 0 fire as the state first
// advances.
bool Animator::Passed(float eventTime, float from, float to) const {
    const AnimatorState& state = controller_->states()[state_];
    const float length = state.clip->length();
    if (!state.clip->loop() || length <= 0) {
        return (from < eventTime || (from == 0 && eventTime == 0)) && eventTime <= to;
    }
    // Each lap's copy of the event in the span of time this frame played.
    for (float lap = std::floor(from / length) * length; lap <= to; lap += length) {
        // With a 2 second loop, an event at 0.5 and a frame from 1.9 to 2.6, lap 0 gives 0.5,
        // which is too early, and lap 2 gives 2.5, which is a hit.
        const float at = lap + eventTime;
        if ((from < at || (from == 0 && at == 0)) && at <= to) return true;
    }
    return false;
}

void Animator::FireEvents(float from, float to) {
    const AnimatorState& state = controller_->states()[state_];
    // A clock that stands still or runs backwards fires nothing.
    if (!state.clip || to <= from) return;
    const unsigned plays = plays_;
    const std::shared_ptr<const AnimationClip> clip = state.clip;  // a handler may switch it
    for (const AnimationEvent& event : clip->events()) {
        if (!Passed(event.time, from, to)) continue;
        const auto handler =
            std::find_if(eventHandlers_.begin(), eventHandlers_.end(),
                         [&event](const auto& bound) { return bound.first == event.function; });
        if (handler == eventHandlers_.end()) {
            WarnOnce("event handler", event.function);
            continue;
        }
        handler->second();
        // Passed measures against the current state's clip, so after a handler's Play the
        // remaining events of the old clip would be tested against the wrong one.
        if (plays_ != plays) return;
    }
}

void Animator::Advance(float delta, const FloatPropertyLookup& properties) {
    if (!controller_ || controller_->states().empty()) return;
    const float before = stateTime_;
    stateTime_ += delta * speed * controller_->states()[state_].speed;
    // Events go before the transition, so those reached in a state's last frame still fire. If a
    // handler calls Play, the steps below already work on the new state, at the time Play gave it.
    FireEvents(before, stateTime_);
    TakeTransition();
    Sample(properties);
    BlendFromHeldPose();
    // Adds the plain delta, without the speed factors, so a fade still completes while speed is 0.
    blendTime_ += delta;  // after, so a change's first frame shows the pose it started from
}

// Leaves both clocks alone, so right after a cross-faded Play the weight is 0 and the held pose
// shows.
void Animator::PoseNow(const FloatPropertyLookup& properties) {
    if (!controller_ || controller_->states().empty()) return;
    Sample(properties);
    BlendFromHeldPose();
}

void Animator::Sample(const FloatPropertyLookup& properties) {
    const AnimatorState& state = controller_->states()[state_];
    if (!state.clip) return;
    const float length = state.clip->length();
    float time = stateTime_;
    if (state.clip->loop() && length > 0) {
        time = std::fmod(time, length);
        // fmod keeps the sign of its input, so a clock running backwards at -0.5 in a 2 second
        // loop becomes 1.5. A time of exactly one length wraps to 0 and shows the first frame.
        if (time < 0) time += length;
    } else {
        time = std::clamp(time, 0.0f, length);
    }
    state.clip->Sample(gameObject(), time, properties);
}

}  // namespace engine::anim
