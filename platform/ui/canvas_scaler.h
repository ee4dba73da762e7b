#pragma once
// Sets the scale factor of the canvas on its object, so UI laid out for a reference resolution
// keeps its proportions in any window.

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace engine::ui {

// FitReference: the reference resolution, turned to the screen's orientation, just fits the
// screen, so a layout made for it shows whole in any window: a landscape 16:9 reference on a 4:3
// screen keeps its width and gains height, on 21:9 keeps its height and gains width, and a
// portrait screen lays out against the same reference standing upright.
enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, FitReference };

class CanvasScaler : public Component {
  public:
    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1;                  // ConstantPixelSize
    Vector2 referenceResolution{800, 600};  // ScaleWithScreenSize and FitReference
    // ScaleWithScreenSize: 0 matches the width, 1 the height, between them a log-space blend.
    float matchWidthOrHeight = 0;

    float ScaleFor(Vector2 screenSize) const;
};

// Width and height ratios of screen to reference, blended geometrically by `match` (0..1), so
// halfway between a 2x and a 0.5x ratio is 1x.
float ScaleWithScreenSize(Vector2 screenSize, Vector2 referenceResolution, float match);

// The smaller of the width and height ratios of screen to reference, the reference swapped to
// portrait on a portrait screen (a square screen counts as landscape).
float FitReferenceScale(Vector2 screenSize, Vector2 referenceResolution);

}  // namespace engine::ui
