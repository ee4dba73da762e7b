#pragma once
// The screen flow: one current state out of a fixed set, and a history of the states that were
// pushed over. The states are the CState components of the machine's object and its children,
// collected when the machine wakes, in the engine's listing order; a state of class T is a
// known state whose class is T or derives from it, and lookups take the first. Every operation
// runs synchronously on the main thread; a state's scene loads and unloads are what complete
// later, at the frame's scene step.

#include "core/registry/startup.h"
#include "core/statemachine/cstate.h"
#include "core/statemachine/state_intent_data.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/ref.h"

#include <cassert>
#include <cstdint>
#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

namespace Kivomar::Framework {

// One change, push or pop that took effect.
struct StateTransition {
    enum class Op { Change, Push, Pop };
    Op op;
    CState& state;                     // current after it
    std::optional<std::int32_t> code;  // a pop's result code; none for a pop without an intent
};

class CStateMachine : public engine::Component, public HarborSDK::IStartup {
  public:
    // Raised once the new state is current, before it is entered or resumed: a transition that
    // its Enter or Resume makes in turn is raised after it, in the order they happened.
    engine::Event<const StateTransition&> onTransition;

    // The object that owns the machine: its own, from its wake-up, or the one given here.
    engine::Ref<engine::GameObject> owner;

    CStateMachine() = default;
    explicit CStateMachine(engine::GameObject& ownerObject) : owner(ownerObject) {}
    // `stateId` names nothing: the machine addresses its states by class.
    void Configure(engine::GameObject& ownerObject, int stateId) {
        (void)stateId;
        owner = ownerObject;
    }

    // Null until the first change.
    CState* CurrentState() const { return currentState_.get(); }

    template <class T>
    bool CheckStateIDIsValid() const {
        return Find<T>() != nullptr;
    }
    // A new known state on the machine's object, disabled like the collected ones; a class
    // already known gets a warning and nothing else.
    template <class T>
    void AddState();

    // Exits the current state and every state of the history (the most recent first), then
    // enters the first state of class T. Nothing happens when the current state is of class T
    // or no state is.
    template <class T>
    void ChangeState(IntentPtr intent = nullptr);
    // Pauses the current state, keeps it on the history and enters the first state of class T,
    // even when that is the current one.
    template <class T>
    void Push(IntentPtr data = nullptr);
    // Exits the current state and resumes the most recently pushed-over one with `i`; returns
    // the state current afterwards. With an empty history nothing happens.
    CState* Pop(IntentPtr i = nullptr);
    // Forgets the history without calling any state.
    void ClearStateHistoric() { stateStack.clear(); }
    size_t HistorySize() const { return stateStack.size(); }

    // The class Startup() changes to: the initialisation state, named by the bootstrap scene.
    template <class T>
    void SetStartupState() {
        startupChange_ = [this] { ChangeState<T>(); };
    }

    // The home state, named by the bootstrap scene: the run controller and in-scene home
    // buttons go home without knowing the screen states.
    template <class T>
    void SetHomeState() {
        homeChange_ = [this] { ChangeState<T>(); };
    }
    // Changes to the home state with no intent; false when none was named.
    bool GoHome();

    void Awake() override;
    void Startup() override;

  private:
    template <class T>
    CState* Find() const;
    void ChangeTo(CState& found, IntentPtr intent);
    void PushOver(CState& found, IntentPtr data);
    void LogPushed(const CState* found) const;
    void EnterState(CState& state, IntentPtr intent, StateTransition::Op op);
    void ExitState(CState* state);

    engine::Ref<CState> currentState_;
    std::vector<engine::Ref<CState>> stateStack;      // oldest first
    std::vector<engine::Ref<CState>> possibleStates;  // collection order
    std::function<void()> startupChange_;
    std::function<void()> homeChange_;
};

template <class T>
CState* CStateMachine::Find() const {
    for (const engine::Ref<CState>& state : possibleStates) {
        if (dynamic_cast<T*>(state.get()) != nullptr) return state.get();
    }
    return nullptr;
}

template <class T>
void CStateMachine::AddState() {
    static_assert(std::is_base_of_v<CState, T>, "a state derives from CState");
    if (CheckStateIDIsValid<T>()) {
        engine::LogWarning("Adding state id conflicting with already existing one, skipping");
        return;
    }
    T& added = gameObject().AddComponent<T>();
    added.StateMachine = this;
    added.SetEnabled(false);
    possibleStates.emplace_back(added);
}

template <class T>
void CStateMachine::ChangeState(IntentPtr intent) {
    if (dynamic_cast<T*>(CurrentState()) != nullptr) return;
    if (CState* found = Find<T>()) ChangeTo(*found, std::move(intent));
}

template <class T>
void CStateMachine::Push(IntentPtr data) {
    CState* found = Find<T>();
    LogPushed(found);
    if (found != nullptr) PushOver(*found, std::move(data));
}

}  // namespace Kivomar::Framework
