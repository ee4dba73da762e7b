#pragma once
// Drops a figure's small parts (joints, hands, nose) once it is far enough from the main camera
// that they would cover a pixel or two: a crowd then costs the renderer about half the draws.

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/renderer.h"

#include <vector>

class FigureDetail : public engine::Component {
  public:
    std::vector<engine::Ref<engine::Renderer>> details;
    // Metres; at 1280 × 720 and a 44° lens a figure there is about 110 pixels tall.
    float farDistance = 14;

    void LateUpdate() override;

  private:
    engine::Ref<engine::Camera> camera_;
    bool shown_ = true;
};
