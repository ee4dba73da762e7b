#pragma once
// Clips the graphics below it to its rect (as an axis-aligned screen rectangle), for drawing and
// for raycasts: a list row scrolled out of its viewport neither shows nor takes clicks.

#include "platform/engine/component.h"

namespace engine::ui {

class RectMask2D : public Component {};

}  // namespace engine::ui
