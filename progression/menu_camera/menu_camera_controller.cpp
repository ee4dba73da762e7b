/*
 * Moves the camera along z from three inputs, read in Update: a drag shifts the transform
 * directly, while a release, a wheel notch or an arrow key starts a tween on it. The corridor's
 * limits are applied last, after whatever moved the camera. Drags measure against
 * savedMousePosition, which is set on press and then fed by delayed coroutines, so StopMotion has
 * to end both the tween and those coroutines before a new movement starts.
 */
#include "progression/menu_camera/menu_camera_controller.h"

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/input.h"
#include "platform/engine/transform.h"
#include "platform/graphics/camera.h"
#include "platform/tween/tween_manager.h"
#include "platform/ui/event_system.h"

#include <algorithm>

namespace {

constexpr float kTrail = 0.1f;      // seconds the drag's reference trails the pointer
constexpr float kGlideFactor = 24;  // glide distance over the last trailing movement
constexpr float kGlideSeconds = 1;
constexpr float kPointerDepth = 10;  // world units in front of the camera

engine::tween::TweenManager& Tweens(engine::Engine& engine) {
    return engine.GetSubsystem<engine::tween::TweenManager>();
}

}  // namespace

void MenuCameraController::Update() {
    if (pause) return;
    const engine::Input& input = engine().input();
    // The screens' controls take their own presses and wheel turns (a song list scrolls, an
    // arrow jumps): the camera walks only for the corridor itself.
    const bool overControls =
        engine().GetSubsystem<engine::ui::EventSystem>().IsPointerOverGameObject();
    if (input.GetMouseButtonDown(0) && !overControls) WhenMouseDown();
    // Tests only dragging, so a drag that ends over a control is still released. It comes before
    // Dragging, so the release frame glides instead of dragging once more.
    if (input.GetMouseButtonUp(0) && dragging) WhenMouseUp();
    if (dragging) Dragging();
    if (const float wheel = input.mouseScrollDelta().y; wheel != 0 && !dragging && !overControls)
        Wheel(wheel);
    if (!dragging) KeyWalk();
    ClampToCorridor();
}

void MenuCameraController::ClampToCorridor() {
    engine::Vector3 at = transform().position();
    if (at.z >= kMinZ && at.z <= kMaxZ) return;
    // A glide's target may lie past the end, and its tween would go on writing positions out there
    // after the clamp.
    StopMotion();
    at.z = std::clamp(at.z, kMinZ, kMaxZ);
    transform().SetPosition(at);
}

void MenuCameraController::StopMotion() {
    // A pending SaveMousePosition would otherwise overwrite the next press's reference with a
    // point from the old drag.
    StopAllCoroutines();
    Tweens(engine()).Kill(transform());
}

void MenuCameraController::WhenMouseDown() {
    canShowMenu = true;
    dragging = true;
    StopMotion();
    savedMousePosition = ConvertedMousePosition();
}

void MenuCameraController::Dragging() {
    const engine::Vector2 now = ConvertedMousePosition();
    float d = now.y - savedMousePosition.y;
    // Negative d is forward, so when blocked only the way back is left.
    if (blockUp) d = std::max(d, 0.0f);
    // The 2 here and the -0.5 in MoveCamera cancel to -1: a pointer 0.5 above the reference moves
    // the camera back 0.5 in this frame.
    MoveCamera(2 * d);
    StartCoroutine(SaveMousePosition(now));
}

void MenuCameraController::MoveCamera(float force) {
    transform().Translate(engine::Vector3{0, 0, 1} * (force * -0.5f));
}

engine::Vector2 MenuCameraController::ConvertedMousePosition() {
    const engine::Camera* camera = engine::Camera::main(engine());
    const engine::Vector2 pointer = engine().input().mousePosition();
    // Returning the reference itself makes every difference zero, so without a camera nothing
    // moves.
    if (camera == nullptr) return savedMousePosition;
    mousePosition = camera->ScreenToWorldPoint({pointer.x, pointer.y, kPointerDepth});
    return {mousePosition.x, mousePosition.y};
}

// Started once per dragged frame, so the overlapping routines replay the pointer's path late. The
// one from the press frame is the first to end the tap, and a release does not stop it.
engine::Routine MenuCameraController::SaveMousePosition(engine::Vector2 position) {
    co_await engine::WaitForSeconds{kTrail};
    savedMousePosition = position;
    co_await engine::WaitForSeconds{kTrail};
    if (canShowMenu) canShowMenu = false;
}

void MenuCameraController::WhenMouseUp() {
    dragging = false;
    // Checked after dragging is cleared: a blocked release ends the drag too, but glides neither
    // way.
    if (blockUp) return;
    const float moved = ConvertedMousePosition().y - savedMousePosition.y;
    const float z = transform().position().z;
    // A last movement of -0.2 glides 4.8 units forward.
    Tweens(engine())
        .MoveZ(transform(), z - kGlideFactor * moved, kGlideSeconds)
        .SetEase(engine::Ease::OutCubic);
}

// The wheel has no glide: each notch is a short step, forward for a turn toward the player
// (negative y), as a drag's force would move it.
void MenuCameraController::Wheel(float notches) {
    // A notch of -1 gives force -6 and so a target 3 units ahead.
    const float force = GetConvertedForce(2 * notches * kWheelStep);
    // Leaves before StopMotion, so a refused notch does not cut short a motion under way.
    if (force == 0) return;
    StopMotion();
    // Read after the stop: a notch during an earlier step counts from where the camera is, not
    // from that step's target.
    const float z = transform().position().z;
    Tweens(engine())
        .MoveZ(transform(), std::clamp(z - 0.5f * force, kMinZ, kMaxZ), 0.2f)
        .SetEase(engine::Ease::OutCubic);
}

void MenuCameraController::KeyWalk() {
    constexpr float kRepeatAfter = 0.3f;  // seconds held before the walk goes on by itself
    constexpr float kRepeatEvery = 0.15f;
    using engine::KeyCode;
    engine::Input& input = engine().input();
    for (const KeyCode key :
         {KeyCode::UpArrow, KeyCode::GamepadUp, KeyCode::DownArrow, KeyCode::GamepadDown}) {
        if (!input.GetKeyDown(key)) continue;
        // The walk's, not the focus's.
        input.TakeKeyDown(key);
        keyHeld_ = 0;
        nextKeyStep_ = kRepeatAfter;
        Wheel(key == KeyCode::UpArrow || key == KeyCode::GamepadUp ? -1.0f : 1.0f);
        return;
    }
    const bool forward = input.GetKey(KeyCode::UpArrow) || input.GetKey(KeyCode::GamepadUp);
    const bool back = input.GetKey(KeyCode::DownArrow) || input.GetKey(KeyCode::GamepadDown);
    if (forward == back) return;
    keyHeld_ += time().unscaledDeltaTime;
    if (keyHeld_ < nextKeyStep_) return;
    // Added to the schedule rather than to the time held, so a late frame does not shift the
    // rhythm: steps fall due at 0.3, 0.45 and 0.6 s.
    nextKeyStep_ += kRepeatEvery;
    Wheel(forward ? -1.0f : 1.0f);
}

float MenuCameraController::GetConvertedForce(float force) const {
    return force <= 0 && blockUp ? 0 : force;
}

void MenuCameraController::PauseMoving() {
    pause = true;
}

void MenuCameraController::ResumeMoving() {
    StopMotion();
    // The pointer may have moved during the pause, and a drag still on would jump by that
    // distance. StopMotion goes first so that no older position replaces this one.
    savedMousePosition = ConvertedMousePosition();
    pause = false;
}

void MenuCameraController::BlockUp() {
    // Only the tween is ended, so a glide cannot carry on past the block, while a drag under way
    // keeps its trailing reference.
    Tweens(engine()).Kill(transform());
    blockUp = true;
}

void MenuCameraController::UnblockUp() {
    blockUp = false;
}
