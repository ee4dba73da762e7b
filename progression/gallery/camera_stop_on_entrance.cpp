#include "progression/gallery/camera_stop_on_entrance.h"

#include "platform/engine/game_object.h"
#include "platform/physics/collider.h"
#include "progression/menu_camera/menu_camera_controller.h"

void CameraStopOnEntrance::Start() {
    if (!cameraController) cameraController = GetComponent<MenuCameraController>();
}

void CameraStopOnEntrance::OnTriggerEnter(engine::Collider& other) {
    if (cameraController && other.gameObject().CompareTag("BlockCamera"))
        cameraController->BlockUp();
}

void CameraStopOnEntrance::OnTriggerExit(engine::Collider& other) {
    if (cameraController && other.gameObject().CompareTag("BlockCamera"))
        cameraController->UnblockUp();
}
