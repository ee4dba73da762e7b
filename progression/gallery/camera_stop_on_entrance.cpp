/*
 * Turns contacts with "BlockCamera" volumes into a block on upward camera movement and keeps the
 * camera's z from ending up past a volume's far face. Entry blocks first and then corrects the
 * position; exit lifts the block only if no correction was needed.
 */
#include "progression/gallery/camera_stop_on_entrance.h"

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collider.h"
#include "progression/menu_camera/menu_camera_controller.h"

void CameraStopOnEntrance::Start() {
    if (!cameraController) cameraController = GetComponent<MenuCameraController>();
}

void CameraStopOnEntrance::OnTriggerEnter(engine::Collider& other) {
    if (!cameraController || !other.gameObject().CompareTag("BlockCamera")) return;
    cameraController->BlockUp();
    KeepBefore(other);
}

void CameraStopOnEntrance::OnTriggerExit(engine::Collider& other) {
    if (!cameraController || !other.gameObject().CompareTag("BlockCamera")) return;
    if (!KeepBefore(other)) cameraController->UnblockUp();
}

bool CameraStopOnEntrance::KeepBefore(const engine::Collider& stop) {
    const auto* box = dynamic_cast<const engine::BoxCollider*>(&stop);
    // Only a box gives the centre and size used below; with another collider shape nothing is
    // corrected, so an exit simply unblocks.
    if (box == nullptr) return false;
    const engine::Transform& at = stop.transform();
    const float centre = at.TransformPoint(box->center).z;
    const float half = box->size.z * at.lossyScale().z / 2;
    engine::Vector3 camera = transform().position();
    if (camera.z <= centre + half) return false;
    // With centre 10 and half 1, a camera at z 12 is past the far face at 11 and returns to 10 - 1
    // + 0.5 = 9.5.
    camera.z = centre - half + kInside;
    transform().SetPosition(camera);
    return true;
}
