/*
 * Carries out changes, pushes and pops on one current state and a stack of paused ones. The
 * header's templates pick a state by class; the functions here then disable and notify the old
 * state before the new one becomes current, is announced through onTransition, and is entered or
 * resumed.
 */
#include "core/statemachine/cstate_machine.h"

#include "platform/di/type_name.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"

#include <algorithm>
#include <string>
#include <typeinfo>

namespace Kivomar::Framework {

void CStateMachine::Awake() {
    owner = gameObject();
    for (CState* state : gameObject().GetComponentsInChildren<CState>()) {
        possibleStates.emplace_back(state);
        state->StateMachine = this;
        // Keeps Update from running Execute on a state that has not been entered.
        state->SetEnabled(false);
    }
}

void CStateMachine::Startup() {
    assert(startupChange_ && "name the initialisation state with SetStartupState<T>()");
    startupChange_();
}

bool CStateMachine::GoHome() {
    if (!homeChange_) return false;
    homeChange_();
    return true;
}

void CStateMachine::ChangeTo(CState& found, IntentPtr intent) {
    // Seeded with the current state: after A is pushed over A, a change to B finds the stacked A
    // here and skips its second Exit.
    std::vector<CState*> exited{CurrentState()};
    ExitState(CurrentState());
    // The states below were paused, never exited: they exit too, or their scenes and
    // subscriptions would outlive them. Before the entry, so their unloads come first. A state
    // pushed over itself is on the history more than once and exits once.
    while (!stateStack.empty()) {
        CState* below = stateStack.back().get();
        stateStack.pop_back();
        if (below == nullptr || std::find(exited.begin(), exited.end(), below) != exited.end())
            continue;
        exited.push_back(below);
        below->Exit();
    }
    EnterState(found, std::move(intent), StateTransition::Op::Change);
}

void CStateMachine::PushOver(CState& found, IntentPtr data) {
    if (CState* current = CurrentState()) {
        // When `found` is the current state itself, it is disabled and paused here, then enabled
        // and entered again by EnterState.
        current->SetEnabled(false);
        current->Pause();
        stateStack.emplace_back(current);
    }
    EnterState(found, std::move(data), StateTransition::Op::Push);
}

void CStateMachine::LogPushed(const CState* found) const {
    engine::Log(found != nullptr
                    ? found->name() + " (" + engine::di::DemangledName(typeid(*found)) + ")"
                    : std::string("Null"));
}

CState* CStateMachine::Pop(IntentPtr i) {
    engine::Log("KIVO COUNT:___________  " + std::to_string(stateStack.size()));
    if (stateStack.empty()) return CurrentState();
    if (CState* current = CurrentState()) {
        current->SetEnabled(false);
        current->Exit();
    }
    CState* below = stateStack.back().get();
    stateStack.pop_back();
    currentState_ = below;
    // The history holds Refs, so a state destroyed while waiting there reads null; the pop then
    // leaves no current state and raises no event.
    if (below == nullptr) return nullptr;
    below->SetEnabled(true);
    // The code is read before `i` is moved into Resume.
    onTransition.Invoke({StateTransition::Op::Pop, *below,
                         i ? std::optional<std::int32_t>(i->Code) : std::nullopt});
    below->Resume(std::move(i));
    return below;
}

void CStateMachine::EnterState(CState& state, IntentPtr intent, StateTransition::Op op) {
    currentState_ = &state;
    state.SetEnabled(true);
    onTransition.Invoke({op, state, std::nullopt});
    // Enter goes last because it may itself change, push or pop; a step after it could touch a
    // state no longer current.
    state.Enter(std::move(intent));
}

void CStateMachine::ExitState(CState* state) {
    if (state == nullptr) return;
    state->SetEnabled(false);
    state->Exit();
}

}  // namespace Kivomar::Framework
