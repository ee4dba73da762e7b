#pragma once
// The base of every screen state. The machine keeps exactly one known state enabled, the
// current one, and a state runs its Execute once per frame while enabled, so only the current
// state executes. The machine calls the other hooks:
//   Enter   when the state becomes current by a change or a push (the intent may be null);
//   Pause   when another state is pushed over it;
//   Resume  when the states above it have been popped, with the intent given to Pop;
//   Exit    when it stops being current by a change or a pop, and when a change empties the
//           history it lies on.

#include "core/statemachine/state_intent_data.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace engine {
class GameObject;
}

namespace Kivomar::Framework {

class CStateMachine;

template <class T>
class StateInterface {
  public:
    virtual ~StateInterface() = default;
    virtual void Enter(IntentPtr i) = 0;
    virtual void Execute() = 0;
    virtual void Exit() = 0;
};

class CState : public engine::Component, public StateInterface<engine::GameObject> {
  public:
    // The machine that owns the state; set by the machine when it wakes.
    engine::Ref<CStateMachine> StateMachine;

    // The intent of the last Enter.
    const IntentPtr& IntentData() const { return m_stateData; }

    void Enter(IntentPtr i) override { m_stateData = std::move(i); }
    void Execute() override {}
    void Exit() override {}
    virtual void Pause() {}
    virtual void Resume(IntentPtr result) { (void)result; }

    void Update() final { Execute(); }

  protected:
    IntentPtr m_stateData;
};

}  // namespace Kivomar::Framework
