/*
 * Turns the window's aspect and the ending flight's progress into a camera framing on each
 * LateUpdate. PoseFor does the arithmetic without touching the scene; LateUpdate then puts tilt
 * and lift on this object's transform and the field of view on the camera itself.
 */
#include "gameplay/stage/camera_aspect_framing.h"

#include "platform/engine/transform.h"

#include <cmath>

namespace {

// The vertical field of view that shows at `aspect` the width `fieldOfView` shows at 16:9.
float KeepingDesignWidth(float fieldOfView, float aspect) {
    if (aspect >= CameraAspectFraming::kDesignAspect) return fieldOfView;
    // The visible width goes with tan(fov / 2) * aspect, so the tangent must grow as the aspect
    // shrinks: 60 degrees at aspect 1 gives 0.577 * 1.778 = 1.026, a field of view of about 91.5
    // degrees.
    const float halfTan = std::tan(fieldOfView * engine::Mathf::Deg2Rad / 2) *
                          CameraAspectFraming::kDesignAspect / aspect;
    return 2 * std::atan(halfTan) * engine::Mathf::Rad2Deg;
}

}  // namespace

CameraFramingPose CameraAspectFraming::PoseFor(float aspect, float progress) const {
    const float t = engine::Mathf::InverseLerp(wide.aspect, upright.aspect, aspect);
    const float run = 1 - engine::Mathf::Clamp01(progress);
    const float runFieldOfView = engine::Mathf::Lerp(wide.fieldOfView, upright.fieldOfView, t);
    const float endFieldOfView = KeepingDesignWidth(wide.fieldOfView, aspect);
    return {aspect, engine::Mathf::Lerp(wide.lift, upright.lift, t) * run,
            engine::Mathf::Lerp(wide.tilt, upright.tilt, t) * run,
            engine::Mathf::Lerp(endFieldOfView, runFieldOfView, run)};
}

float CameraAspectFraming::FlightProgress() const {
    if (!flight) return 0;
    const engine::anim::AnimatorStateInfo state = flight->GetCurrentAnimatorStateInfo(0);
    // In another state the progress is 0, which keeps the full run framing.
    return state.IsName(kFlightState) ? engine::Mathf::Clamp01(state.normalizedTime) : 0;
}

void CameraAspectFraming::LateUpdate() {
    if (!camera) return;
    const CameraFramingPose pose = PoseFor(camera->aspect(), FlightProgress());
    const engine::Quaternion tilt = engine::Euler(pose.tilt, 0, 0);
    // Rotation alone would carry cameraRest to tilt * cameraRest; the position set next adds the
    // difference back, so with zero lift that point stays where it was.
    transform().SetLocalRotation(tilt);
    // Turned about the camera's resting place, not this object's origin, then lifted.
    transform().SetLocalPosition(cameraRest - tilt * cameraRest + engine::Vector3{0, pose.lift, 0});
    camera->fieldOfView = pose.fieldOfView;
}
