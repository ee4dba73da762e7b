#pragma once
// Frames the gallery camera for the window's shape. A landscape window sees the corridor as laid
// out at 16:9; a narrower one widens the view to keep the 16:9 width. An upright one would then
// spend half its height on ceiling and floor: below a square its view narrows again, to
// kWidestFieldOfView at 9:16 and taller, so the walls fill the picture.

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/graphics/camera.h"

class CorridorFraming : public engine::Component {
  public:
    static constexpr float kDesignAspect = 16.0f / 9;
    static constexpr float kUprightAspect = 9.0f / 16;
    static constexpr float kWidestFieldOfView = 70;
    engine::Ref<engine::Camera> camera;
    float designFieldOfView = 62;  // vertical, at kDesignAspect and wider

    void LateUpdate() override;

    static float FieldOfViewFor(float designFieldOfView, float aspect);
};
