#include "gameplay/stage/camera_menager.h"

#include "gameplay/paddle/paddle_controller.h"
#include "gameplay/settings/player_settings.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/transform.h"
#include "platform/tween/tween_manager.h"

#include <charconv>

void CameraMenager::Start() {
    int parsed = 0;
    const char* first = cameraFollowPaddle.data();
    const auto [end, error] = std::from_chars(first, first + cameraFollowPaddle.size(), parsed);
    toogleCameraMove =
        error == std::errc() && end == first + cameraFollowPaddle.size() ? parsed : 0;
}

void CameraMenager::Update() {
    if (engine().input().GetKeyDown(engine::KeyCode::R)) {
        engine::Log("toogleCameraMove: " + std::to_string(toogleCameraMove));
    }
    if (toogleCameraMove != 1 || !paddleLogic) return;
    const float t = paddleLogic->time;
    engine::Vector3 local = transform().localPosition();
    if (local.x >= max || local.x <= min) {
        transform().SetLocalPosition(engine::Vector3{(t - 0.4f) * 1.5f, local.y, local.z} * speed);
    }
    transform().SetLocalEulerAngles({24.0f, (t - 0.4f) * -2.0f, 0.0f});
}

void CameraMenager::ShakeCamera() {
    if (player_settings::ReducedFlash()) return;
    const float now = static_cast<float>(engine().time().time);
    engine::Log("shake " + std::to_string(now - lastTimeHit));
    auto& tweens = engine().GetSubsystem<engine::tween::TweenManager>();
    if (now - lastTimeHit < kQuickStrikes) {
        CancelInvoke();
        tweens.MoveLocalZ(transform(), kNearZ, kZoomTime);
    }
    Invoke("ZoomCamera", kZoomOutDelay, [this] { ZoomCamera(); });
    lastTimeHit = now;
}

void CameraMenager::ZoomCamera() {
    engine().GetSubsystem<engine::tween::TweenManager>().MoveLocalZ(transform(), kFarZ, kZoomTime);
}

void CameraMenager::PaddleControllerUpdate(PaddleController& paddle) {
    paddleLogic = paddle;
}
