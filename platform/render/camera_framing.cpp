/*
 * Widens the vertical field of view of cameras in narrow windows, working from a remembered design
 * value so that repeated calls do not compound.
 */
#include "platform/render/camera_framing.h"

#include "platform/engine/engine.h"
#include "platform/graphics/camera.h"

#include <cmath>

namespace engine::render {

float FramedFieldOfView(float designFieldOfView, float aspect, float designAspect) {
    if (aspect <= 0 || aspect >= designAspect) return designFieldOfView;
    // Half the view's width is tan(half angle) * aspect, held constant here: 60° designed for 16:9
    // becomes about 75.2° at 4:3.
    const float halfTan = std::tan(designFieldOfView * Mathf::Deg2Rad / 2) * designAspect / aspect;
    return 2 * std::atan(halfTan) * Mathf::Rad2Deg;
}

void ApplyCameraFraming(Engine& engine) {
    for (Camera* camera : engine.FindObjectsOfType<Camera>()) {
        if (camera->framedByScene) continue;
        auto* framing = camera->gameObject().GetComponent<CameraFraming>();
        if (framing == nullptr) framing = &camera->gameObject().AddComponent<CameraFraming>();
        // A mismatch means something else set the field of view since the last call, or this is
        // the first one.
        if (camera->fieldOfView != framing->appliedFieldOfView) {
            framing->designFieldOfView = camera->fieldOfView;
        }
        camera->fieldOfView = FramedFieldOfView(framing->designFieldOfView, camera->aspect());
        framing->appliedFieldOfView = camera->fieldOfView;
    }
}

}  // namespace engine::render
