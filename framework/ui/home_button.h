#pragma once
// A button that takes the player back to the home screen from any scene.
//
// The home state lives above this folder, so the button does not change the machine itself:
// it raises GoBackHomeRequested, and the home state subscribes to it when it wakes (tied to
// itself as owner) and changes the machine to itself with no intent. Without a subscriber the
// press does nothing.

#include "platform/engine/component.h"
#include "platform/engine/event.h"

class HomeButton : public engine::Component {
  public:
    static inline engine::Event<> GoBackHomeRequested;

    void GoBackHome();
};
