/*
 * Refits the camera's vertical view after every frame's updates from the camera's current aspect,
 * so a resized window needs no event.
 */
#include "progression/menu_camera/corridor_framing.h"

#include "platform/engine/math.h"

#include <algorithm>
#include <cmath>

float CorridorFraming::FieldOfViewFor(float designFieldOfView, float aspect) {
    // Also keeps a zero aspect out of the division below.
    if (aspect <= 0 || aspect >= kDesignAspect) return designFieldOfView;
    auto keepingTheWidth = [designFieldOfView](float at) {
        const float halfTan =
            std::tan(designFieldOfView * engine::Mathf::Deg2Rad / 2) * kDesignAspect / at;
        return 2 * std::atan(halfTan) * engine::Mathf::Rad2Deg;
    };
    if (aspect >= 1) return keepingTheWidth(aspect);
    // From the square's view down to the widest one at 9:16, without a jump.
    const float toUpright = std::clamp((1 - aspect) / (1 - kUprightAspect), 0.0f, 1.0f);
    // With a design view of 62, a square gives about 93.8 degrees and 3:4 about 80.2.
    return keepingTheWidth(1) + (kWidestFieldOfView - keepingTheWidth(1)) * toUpright;
}

void CorridorFraming::LateUpdate() {
    if (camera) camera->fieldOfView = FieldOfViewFor(designFieldOfView, camera->aspect());
}
