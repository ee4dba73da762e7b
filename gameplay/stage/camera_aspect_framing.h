#pragma once
// Frames the game camera for the window's shape. From `wide.aspect` up the scene is seen as laid
// out; at `upright.aspect` and below the camera is lifted and tilted down with a wider field of
// view, so the lanes at the paddle still fit across a portrait screen while the table and the
// canvas fill its height; shapes between blend the two. The framing sits on the parent of the
// camera rig, so the camera's own pose (the zoom, the follow) stays the camera manager's, and
// the tilt turns about the camera's resting place. The ending's flight hands over: as it plays,
// lift and tilt go and the field of view becomes the one that keeps the 16:9 width, so the
// flight ends on the painting as it does on a 16:9 screen.

#include "platform/anim/animator.h"
#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/ref.h"
#include "platform/graphics/camera.h"

struct CameraFramingPose {
    float aspect = 16.0f / 9;
    float lift = 0;          // world units up
    float tilt = 0;          // degrees down, beyond the camera's own pitch
    float fieldOfView = 60;  // vertical, degrees
};

class CameraAspectFraming : public engine::Component {
  public:
    static constexpr const char* kFlightState = "EndingCameraAnimation";
    static constexpr float kDesignAspect = 16.0f / 9;

    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::anim::Animator> flight;  // the ending pivot's animator
    engine::Vector3 cameraRest{0, 0, 0};         // where the camera rests, in this object's parent
    CameraFramingPose wide;
    CameraFramingPose upright;

    void LateUpdate() override;

    // The framing at `aspect` (width / height) with the ending's flight `progress` (0..1) done.
    CameraFramingPose PoseFor(float aspect, float progress) const;

  private:
    float FlightProgress() const;
};
