/*
 * Moves the game camera in two separate ways. With following switched on by the configured text,
 * Update places and turns it from the paddle's pose time. ShakeCamera measures the gap since its
 * last call, tweens local z inward when the gap is short, and schedules ZoomCamera to tween it
 * back out. NearZ finds the inward z by trial, moving the transform and asking PaddleInView.
 */
#include "gameplay/stage/camera_menager.h"

#include "gameplay/paddle/paddle_controller.h"
#include "gameplay/settings/player_settings.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/transform.h"
#include "platform/graphics/camera.h"
#include "platform/tween/tween_manager.h"

#include <charconv>

void CameraMenager::Start() {
    int parsed = 0;
    const char* first = cameraFollowPaddle.data();
    // The end check refuses trailing characters, so "1x" gives 0, as does empty text.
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
    // The turn applies on every followed frame, also while x lies between the limits: t = 0.9
    // gives a yaw of -1 degree.
    transform().SetLocalEulerAngles({24.0f, (t - 0.4f) * -2.0f, 0.0f});
}

void CameraMenager::ShakeCamera() {
    if (player_settings::ReducedFlash()) return;
    const float now = static_cast<float>(engine().time().time);
    engine::Log("shake " + std::to_string(now - lastTimeHit));
    auto& tweens = engine().GetSubsystem<engine::tween::TweenManager>();
    // Calls at 10.0 and 10.15 s are 0.15 s apart, so the second pulls the camera in. The pending
    // zoom-out is cancelled first, or it would push the camera back while strikes keep coming.
    if (now - lastTimeHit < kQuickStrikes) {
        CancelInvoke();
        tweens.MoveLocalZ(transform(), NearZ(), kZoomTime);
    }
    Invoke("ZoomCamera", kZoomOutDelay, [this] { ZoomCamera(); });
    lastTimeHit = now;
}

void CameraMenager::ZoomCamera() {
    engine().GetSubsystem<engine::tween::TweenManager>().MoveLocalZ(transform(), kFarZ, kZoomTime);
}

bool CameraMenager::PaddleInView() const {
    const auto* camera = GetComponent<engine::Camera>();
    // With nothing to test the answer is yes, so NearZ then goes all the way to kNearZ.
    if (camera == nullptr || !paddleLogic) return true;
    const engine::Screen& screen = engine().screen();
    const engine::Vector3 centre = paddleLogic->transform().position();
    // Tests both ends and the middle of the blade's lower edge; one point outside the margins is
    // enough to fail.
    for (const engine::Vector3& offset :
         {engine::Vector3{-kPaddleReach, -kPaddleDepth, 0},
          engine::Vector3{kPaddleReach, -kPaddleDepth, 0}, engine::Vector3{0, -kPaddleDepth, 0}}) {
        const engine::Vector3 point = camera->WorldToScreenPoint(centre + offset);
        // A point behind the camera can still project to plausible x and y, so depth is tested
        // first.
        if (point.z <= 0) return false;
        if (point.y < kBottomMargin * static_cast<float>(screen.height)) return false;
        if (point.x < kSideMargin * static_cast<float>(screen.width) ||
            point.x > (1 - kSideMargin) * static_cast<float>(screen.width))
            return false;
    }
    return true;
}

float CameraMenager::NearZ() {
    constexpr int kSteps = 8;
    const engine::Vector3 resting = transform().localPosition();
    float nearest = kFarZ;
    for (int step = 1; step <= kSteps; ++step) {
        // Steps of 0.25 from -10 towards -8. If -9.25 is the first to fail, the result is -9.5; if
        // the first step fails, it stays kFarZ.
        const float z = kFarZ + (kNearZ - kFarZ) * static_cast<float>(step) / kSteps;
        transform().SetLocalPosition({resting.x, resting.y, z});
        if (!PaddleInView()) break;
        nearest = z;
    }
    // Undoes the trial moves, so the tween starts from where the camera was and not from the last
    // z tried.
    transform().SetLocalPosition(resting);
    return nearest;
}

void CameraMenager::PaddleControllerUpdate(PaddleController& paddle) {
    paddleLogic = paddle;
}
