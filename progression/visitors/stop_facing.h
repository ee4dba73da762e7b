#pragma once
// Where visitors standing at a waypoint look: put on a waypoint in front of a painting, it turns
// each visitor that stops there to the painting while it idles (IdleFacing).

#include "platform/engine/component.h"
#include "platform/engine/math.h"

class StopFacing : public engine::Component {
  public:
    engine::Vector3 facing{0, 0, 1};  // world direction, level
};
