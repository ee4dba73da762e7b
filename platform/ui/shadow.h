#pragma once
// Draws the graphic on its object a second time, offset by effectDistance, in effectColor,
// behind it: a drop shadow that lifts a text off a busy picture. Switching the component off
// removes the shadow.

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace engine::ui {

class Shadow : public Component {
  public:
    Color effectColor{0, 0, 0, 0.5f};
    Vector2 effectDistance{1, -1};  // canvas units
    bool useGraphicAlpha = true;    // the effect's alpha is multiplied by the graphic's
};

}  // namespace engine::ui
