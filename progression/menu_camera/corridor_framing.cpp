#include "progression/menu_camera/corridor_framing.h"

#include "platform/engine/math.h"

#include <algorithm>
#include <cmath>

float CorridorFraming::FieldOfViewFor(float designFieldOfView, float aspect) {
    if (aspect <= 0 || aspect >= kDesignAspect) return designFieldOfView;
    const float halfTan =
        std::tan(designFieldOfView * engine::Mathf::Deg2Rad / 2) * kDesignAspect / aspect;
    return std::min(2 * std::atan(halfTan) * engine::Mathf::Rad2Deg, kWidestFieldOfView);
}

void CorridorFraming::LateUpdate() {
    if (camera) camera->fieldOfView = FieldOfViewFor(designFieldOfView, camera->aspect());
}
