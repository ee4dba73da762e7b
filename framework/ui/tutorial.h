#pragma once
// The tutorial screen: its control steps on; the tutorial state decides what a step means.

#include "platform/engine/component.h"
#include "platform/engine/event.h"

#include <cstdint>

class Tutorial : public engine::Component {
  public:
    engine::Event<> OnNext;

    void NextStep();  // the screen's control
    // Shows the step; the screen has no per-step content yet.
    void Setup(std::int32_t tutorialStep);
};
