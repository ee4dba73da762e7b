#pragma once
// On the menu camera: a closed entrance's stop volume (tagged "BlockCamera") blocks the
// camera's forward movement while the camera is inside it. A fast drag or glide can carry the
// camera through the whole volume within one step (the physics then reports the entry and the
// exit together): a camera found beyond a stop's far side is put back just inside it, blocked.

#include "platform/engine/component.h"

class MenuCameraController;

class CameraStopOnEntrance : public engine::Component {
  public:
    static constexpr float kInside = 0.5f;  // how far into the stop a camera is put back

    engine::Ref<MenuCameraController> cameraController;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

  private:
    // Whether the camera went through `stop` and was put back.
    bool KeepBefore(const engine::Collider& stop);
};
