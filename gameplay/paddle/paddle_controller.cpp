#include "gameplay/paddle/paddle_controller.h"

#include "gameplay/stage/camera_menager.h"
#include "platform/engine/engine.h"
#include "platform/engine/transform.h"

engine::Vector2 InputHandler::GetPlayerInput(const engine::Input& input) {
    if (input.touchCount() > 0) return input.GetTouch(0).position;
    return input.mousePosition();
}

void PaddleController::ShowPose(float normalizedTime) {
    if (animator) animator->Play(kPoseState, 0, normalizedTime);
}

void PaddleController::Start() {
    time = 0.5f;
    if (animator) animator->speed = 0;
    ShowPose(time);
    finger = 0;
    if (CameraMenager* camera = engine().FindObjectOfType<CameraMenager>(true)) {
        camera->PaddleControllerUpdate(*this);
    }
}

void PaddleController::Update() {
    if (!draggin) return;
    if (time >= kLowestTime && time <= kHighestTime) {
        const float width = static_cast<float>(engine().screen().width);
        const float travel =
            InputHandler::GetPlayerInput(engine().input()).x - startingMousePosition.x;
        time = savedLastTime + paddleSpeed * travel / width;
        ShowPose(time);
    }
    // The pose of this frame stays; the next drag starts from within the bounds.
    time = std::clamp(time, kLowestTime, kHighestTime);
}

void PaddleController::PlayerOnPointDown() {
    if (finger == 0) {
        startingPosition = transform().localPosition();
        startingMousePosition = InputHandler::GetPlayerInput(engine().input());
        draggin = true;
    }
    finger += 1;
}

void PaddleController::PlayerOnPointUP() {
    const engine::Vector2 displacement =
        InputHandler::GetPlayerInput(engine().input()) - startingMousePosition;
    saveLastPosytion = {displacement.x, displacement.y, 0};
    draggin = false;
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
