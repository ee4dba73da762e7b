/*
 * Glides the camera along the corridor's z axis and tints the forward arrow. The arrow moves pick
 * an open stop and go through MoveTo to WalkTo, which also accepts any z directly; WalkTo does not
 * look at entrances, so a caller that must respect closed ones asks ReachableZ first. The drag
 * controller is off during a glide and is switched on again by a delayed call.
 */
#include "progression/gallery/camera_move_to_destination.h"

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/physics/collider.h"
#include "platform/tween/tween_manager.h"
#include "progression/gallery/gallery_entrance.h"
#include "progression/menu_camera/menu_camera_controller.h"

#include <string>

namespace {

constexpr float kJumpMargin = 5;  // an entrance nearer than this is where the camera is
constexpr float kArrowAhead = 2;

}  // namespace

void CameraMoveToDestination::Start() {
    if (!menuCameraController) menuCameraController = GetComponent<MenuCameraController>();
    Invoke("CheckArrows", kArrowCheckDelay, [this] { CheckArrows(); });
}

void CameraMoveToDestination::OnTriggerExit(engine::Collider& other) {
    if (other.gameObject().CompareTag("CheckArrows")) CheckArrows();
}

bool CameraMoveToDestination::Open(size_t i) const {
    // An index with no entrance counts as closed, so it is not a jump target and it does stop
    // ReachableZ.
    return i < entrances.size() && entrances[i] && entrances[i]->CheckIfGalleryOpen();
}

void CameraMoveToDestination::MoveCameraUp() {
    const float c = transform().position().z;
    for (size_t i = 0; i < points.size(); ++i) {
        // Points run in corridor order, so the first match is the nearest. From z 20, a stop at 24
        // is within the margin and is passed over, and an open one at 30 is taken.
        if (Open(i) && points[i] && points[i]->position().z > c + kJumpMargin) {
            MoveTo(i);
            return;
        }
    }
}

void CameraMoveToDestination::MoveCameraDown() {
    const float c = transform().position().z;
    // Testing i before the decrement lets the unsigned index reach 0 without wrapping.
    for (size_t i = points.size(); i-- > 0;) {
        if (Open(i) && points[i] && points[i]->position().z < c - kJumpMargin) {
            MoveTo(i);
            return;
        }
    }
}

void CameraMoveToDestination::MoveTo(size_t i) {
    // The caller must have checked that points[i] is set.
    WalkTo(points[i]->position().z);
}

void CameraMoveToDestination::WalkTo(float z) {
    auto& tweens = engine().GetSubsystem<engine::tween::TweenManager>();
    // A glide still running would keep moving the same transform against the new one.
    tweens.Kill(transform());
    if (menuCameraController) menuCameraController->SetEnabled(false);
    Invoke("EnableCameraController", animationTime, [this] { EnableCameraController(); });
    tweens.MoveZ(transform(), z, animationTime);
}

float CameraMoveToDestination::ReachableZ(float z) const {
    for (size_t i = 0; i < points.size(); ++i) {
        // With a closed entrance's point at 40, a target of 55 becomes 40 and a target of 35 is
        // returned unchanged.
        if (!Open(i) && points[i] && points[i]->position().z < z) return points[i]->position().z;
    }
    return z;
}

void CameraMoveToDestination::EnableCameraController() {
    if (!menuCameraController) return;
    // Cleared before enabling, so the controller does not resume with a drag left from before the
    // glide.
    menuCameraController->dragging = false;
    menuCameraController->SetEnabled(true);
}

void CameraMoveToDestination::CheckArrows() {
    const float ahead = transform().position().z + kArrowAhead;
    for (size_t i = 0; i < points.size(); ++i) {
        if (!points[i]) continue;
        const float z = points[i]->position().z;
        engine::Log(std::to_string(z) + " : " + std::to_string(ahead));
        if (z <= ahead) continue;
        engine::Log(std::to_string(z) + " : " + std::to_string(ahead));
        // Only the first stop more than kArrowAhead in front decides the tint, which scales alpha
        // too. With no stop ahead the arrow keeps its colour.
        if (topArrow) {
            const float tint = Open(i) ? 1.0f : 0.4f;
            topArrow->color = engine::Color{tint, tint, tint, tint};
        }
        return;
    }
}
