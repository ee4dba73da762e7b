#pragma once
// Eases the turns of a figure that a path tween points along its path: a walk that starts in
// another direction than the figure faces turns it over a few tenths of a second instead of
// snapping it round. Runs after the tweens, before drawing.

#include "platform/engine/component.h"
#include "platform/engine/math.h"

class TurnSmoother : public engine::Component {
  public:
    void LateUpdate() override;

  private:
    engine::Quaternion shown_{1, 0, 0, 0};
    bool started_ = false;
};
