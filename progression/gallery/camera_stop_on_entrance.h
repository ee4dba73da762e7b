#pragma once
// On the menu camera: a closed entrance's stop volume (tagged "BlockCamera") blocks the
// camera's forward movement while the camera is inside it.

#include "platform/engine/component.h"

class MenuCameraController;

class CameraStopOnEntrance : public engine::Component {
  public:
    engine::Ref<MenuCameraController> cameraController;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};
