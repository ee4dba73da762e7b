#pragma once
// Sets the scale factor of the canvas on its object, so UI laid out for a reference resolution
// keeps its proportions in any window.

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace engine::ui {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

class CanvasScaler : public Component {
  public:
    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1;  // ConstantPixelSize
    Vector2 referenceResolution{800, 600};
    // ScaleWithScreenSize: 0 matches the width, 1 the height, between them a log-space blend.
    float matchWidthOrHeight = 0;

    float ScaleFor(Vector2 screenSize) const;
};

// Width and height ratios of screen to reference, blended geometrically by `match` (0..1), so
// halfway between a 2x and a 0.5x ratio is 1x.
float ScaleWithScreenSize(Vector2 screenSize, Vector2 referenceResolution, float match);

}  // namespace engine::ui
