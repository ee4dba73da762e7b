#pragma once
// Draws the graphic on its object a second time, offset in four diagonal directions by
// effectDistance, in effectColor, behind it. Switching the component off removes the outline.

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace engine::ui {

class Outline : public Component {
  public:
    Color effectColor{0, 0, 0, 0.5f};
    Vector2 effectDistance{1, -1};  // canvas units
    bool useGraphicAlpha = true;    // the effect's alpha is multiplied by the graphic's
};

}  // namespace engine::ui
