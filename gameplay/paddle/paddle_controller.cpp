/*
 * Turns a finger or mouse drag into the normalized time of the paddle's pose clip.
 * PlayerOnPointDown records the press point, FollowFinger then adds the travel since that point to
 * savedLastTime, and PlayerOnPointUP stores the result as the base of the next drag. FixedUpdate
 * and Update run the same calculation for different moments, and both do nothing unless a drag is
 * on.
 */
#include "gameplay/paddle/paddle_controller.h"

#include "gameplay/stage/camera_menager.h"
#include "platform/anim/animation_system.h"
#include "platform/engine/engine.h"
#include "platform/engine/transform.h"

engine::Vector2 InputHandler::GetPlayerInput(const engine::Input& input) {
    if (input.touchCount() > 0) return input.GetTouch(0).position;
    return input.mousePosition();
}

engine::Vector2 InputHandler::GetPlayerInputAt(const engine::Input& input, double unscaledTime) {
    // With no touch down, pointer id 0 stands for the mouse.
    const int pointer = input.touchCount() > 0 ? input.GetTouch(0).fingerId : 0;
    return input.PointerPositionAt(pointer, unscaledTime);
}

void PaddleController::ShowPose(float normalizedTime) {
    if (animator) animator->Play(kPoseState, 0, normalizedTime);
}

void PaddleController::Start() {
    time = 0.5f;
    // The clip must not advance by itself, because ShowPose alone chooses the moment shown.
    if (animator) animator->speed = 0;
    ShowPose(time);
    finger = 0;
    if (CameraMenager* camera = engine().FindObjectOfType<CameraMenager>(true)) {
        camera->PaddleControllerUpdate(*this);
    }
}

void PaddleController::FixedUpdate() {
    if (!draggin) return;
    FollowFinger(InputHandler::GetPlayerInputAt(engine().input(), engine().time().inputTime));
    // This step's trigger pass tests the paddle where the finger put it.
    if (animator) engine().GetSubsystem<engine::anim::AnimationSystem>().SampleNow(*animator);
}

void PaddleController::SetPose(float normalizedTime) {
    // Both values change together, since FollowFinger measures a drag from savedLastTime and would
    // otherwise jump back to the older pose.
    time = savedLastTime = normalizedTime;
    ShowPose(time);
    if (animator && engine().time().inFixedTimeStep)
        engine().GetSubsystem<engine::anim::AnimationSystem>().SampleNow(*animator);
}

void PaddleController::Update() {
    if (!draggin) return;
    FollowFinger(InputHandler::GetPlayerInput(engine().input()));
}

void PaddleController::FollowFinger(engine::Vector2 fingerAt) {
    if (time >= kLowestTime && time <= kHighestTime) {
        const float width = static_cast<float>(engine().screen().width);
        // Travel counts as a share of the screen width: from 0.5 at paddleSpeed 1, moving 250
        // pixels right on a 1000-pixel screen gives 0.75.
        time = savedLastTime + paddleSpeed * (fingerAt.x - startingMousePosition.x) / width;
        ShowPose(time);
    }
    // The pose of this moment stays; the next drag starts from within the bounds.
    time = std::clamp(time, kLowestTime, kHighestTime);
}

void PaddleController::PlayerOnPointDown() {
    // Only the first press starts a drag. Further presses raise the count without moving the start
    // point, and any release sets it back to 0.
    if (finger == 0) {
        startingPosition = transform().localPosition();
        // Where it was pressed: the frame's later moves are already part of the drag.
        const engine::Input& input = engine().input();
        const int pointer = input.touchCount() > 0 ? input.GetTouch(0).fingerId : 0;
        startingMousePosition = input.PressPosition(pointer);
        draggin = true;
    }
    finger += 1;
}

void PaddleController::PlayerOnPointUP() {
    const engine::Vector2 displacement =
        InputHandler::GetPlayerInput(engine().input()) - startingMousePosition;
    saveLastPosytion = {displacement.x, displacement.y, 0};
    draggin = false;
    // FollowFinger has already clamped this time, so the next drag starts within -0.5 to 1.5.
    savedLastTime = time;
    finger = 0;
}

void PaddleController::PlayerOnDrag() {
    if (finger != 1) return;
    engine::Vector3 local = transform().localPosition();
    if (local.x >= max) {
        local.x = max;
    } else if (local.x <= min) {
        local.x = min;
    }
    transform().SetLocalPosition(local);
}
