/*
 * Turns a screen size into screen pixels per canvas unit. ScaleFor picks the rule by uiScaleMode
 * and hands the component's settings to one of two free functions, which depend on their arguments
 * alone. Canvas::scaleFactor calls it for the root and replaces unusable results with 1.
 */
#include "platform/ui/canvas_scaler.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

float CanvasScaler::ScaleFor(Vector2 screenSize) const {
    switch (uiScaleMode) {
        case ScaleMode::ConstantPixelSize:
            return scaleFactor;
        case ScaleMode::ScaleWithScreenSize:
            return ScaleWithScreenSize(screenSize, referenceResolution, matchWidthOrHeight);
        case ScaleMode::FitReference:
            return FitReferenceScale(screenSize, referenceResolution);
    }
    return 1;
}

float ScaleWithScreenSize(Vector2 screenSize, Vector2 referenceResolution, float match) {
    // Guards the divisions and logarithms below; an empty window or reference yields the neutral
    // scale.
    if (screenSize.x <= 0 || screenSize.y <= 0 || referenceResolution.x <= 0 ||
        referenceResolution.y <= 0) {
        return 1;
    }
    const float logWidth = std::log2(screenSize.x / referenceResolution.x);
    const float logHeight = std::log2(screenSize.y / referenceResolution.y);
    // For 1600x600 against 800x600 the logs are 1 and 0, so match 0.5 gives 2^0.5, about 1.41.
    return std::exp2(Mathf::Lerp(logWidth, logHeight, match));
}

float FitReferenceScale(Vector2 screenSize, Vector2 referenceResolution) {
    if (screenSize.x <= 0 || screenSize.y <= 0 || referenceResolution.x <= 0 ||
        referenceResolution.y <= 0) {
        return 1;
    }
    const bool screenUpright = screenSize.y > screenSize.x;
    const bool referenceUpright = referenceResolution.y > referenceResolution.x;
    const Vector2 reference = screenUpright == referenceUpright
                                  ? referenceResolution
                                  : Vector2{referenceResolution.y, referenceResolution.x};
    // The smaller ratio keeps both sides on screen: 1024x768 against 1920x1080 gives min(0.533,
    // 0.711) = 0.533, a canvas of 1920x1440 units.
    return std::min(screenSize.x / reference.x, screenSize.y / reference.y);
}

}  // namespace engine::ui
