#pragma once
// A state whose behaviour is three callbacks, for a screen step too small for a class of its
// own. Each hook calls its callback when one is set and otherwise does nothing; unlike CState's,
// its Enter keeps no intent.

#include "core/statemachine/cstate.h"

#include <functional>

namespace Kivomar::Framework {

class BasicCState : public CState {
  public:
    using EnterDelegate = std::function<void(const IntentPtr&)>;
    using ExecuteDelegate = std::function<void()>;
    using ExitDelegate = std::function<void()>;

    EnterDelegate enterDelegate;
    ExecuteDelegate executeDelegate;
    ExitDelegate exitDelegate;

    void Enter(IntentPtr i) override {
        if (enterDelegate) enterDelegate(i);
    }
    void Execute() override {
        if (executeDelegate) executeDelegate();
    }
    void Exit() override {
        if (exitDelegate) exitDelegate();
    }
};

}  // namespace Kivomar::Framework
