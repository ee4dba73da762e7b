#pragma once
// A light. A directional light shines along its object's forward axis; a point light shines
// from its object's position, fading to nothing at `range`; an ambient light lights every side
// alike, in place of the renderer's default ambient (which keeps unlit sides readable). The
// renderer uses the first visible light of each kind.

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace engine {

enum class LightType { Directional, Point, Ambient };

class Light : public Component {
  public:
    LightType type = LightType::Directional;
    Color color = Color::White();
    float intensity = 1;
    float range = 10;  // point lights, world units
};

}  // namespace engine
