#pragma once
// A directional light shining along its object's forward axis. The renderer uses the first
// visible one; ambient light keeps unlit sides readable.

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace engine {

enum class LightType { Directional };

class Light : public Component {
  public:
    LightType type = LightType::Directional;
    Color color = Color::White();
    float intensity = 1;
};

}  // namespace engine
