#pragma once
// Spins its object by `rot` degrees (x, y) every frame.

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/transform.h"

class RotateAnimation : public engine::Component {
  public:
    engine::Vector2 rot{0, 1};

    void Update() override { transform().Rotate({rot.x, rot.y, 0}); }
};
