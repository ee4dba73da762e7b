#pragma once
// Keeps the 3D framing a scene was laid out for (16:9) in any window shape. Wider windows keep
// the vertical field of view and show more at the sides; narrower ones widen the vertical field
// of view so the horizontal extent of 16:9 stays in view. The camera's own fieldOfView is set,
// so the screen-to-world conversion that input uses sees exactly what is drawn.

#include "platform/engine/component.h"

namespace engine {
class Engine;
}

namespace engine::render {

inline constexpr float kDesignAspect = 16.0f / 9.0f;

// The vertical field of view (degrees) that shows at `aspect` what `designFieldOfView` shows at
// `designAspect`.
float FramedFieldOfView(float designFieldOfView, float aspect, float designAspect = kDesignAspect);

// Remembers a camera's field of view as the scene set it. A value the scene writes later (a
// zoom) becomes the new design value.
class CameraFraming : public Component {
  public:
    float designFieldOfView = 60;
    float appliedFieldOfView = -1;  // what framing last wrote; -1 before the first time
};

// Fits the field of view of every camera its scene does not frame itself to the engine's screen.
void ApplyCameraFraming(Engine& engine);

}  // namespace engine::render
