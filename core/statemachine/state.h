#pragma once
// A state that is a plain object rather than a component, for a machine of its own kind: the
// screen flow's CStateMachine holds CState components and does not take these.

#include "core/statemachine/cstate.h"

namespace Kivomar::Framework {

template <class T>
class State : public StateInterface<T> {
  public:
    explicit State(int stateID = 0) : stateID_(stateID) {}

    int stateID() const { return stateID_; }
    void stateID(int id) { stateID_ = id; }

  private:
    int stateID_;
};

}  // namespace Kivomar::Framework
