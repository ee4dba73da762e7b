#include "platform/ui/canvas_scaler.h"

#include <cmath>

namespace engine::ui {

float CanvasScaler::ScaleFor(Vector2 screenSize) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
    return ScaleWithScreenSize(screenSize, referenceResolution, matchWidthOrHeight);
}

float ScaleWithScreenSize(Vector2 screenSize, Vector2 referenceResolution, float match) {
    if (screenSize.x <= 0 || screenSize.y <= 0 || referenceResolution.x <= 0 ||
        referenceResolution.y <= 0) {
        return 1;
    }
    const float logWidth = std::log2(screenSize.x / referenceResolution.x);
    const float logHeight = std::log2(screenSize.y / referenceResolution.y);
    return std::exp2(Mathf::Lerp(logWidth, logHeight, match));
}

}  // namespace engine::ui
