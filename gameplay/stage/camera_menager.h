#pragma once
// The game camera: optionally follows the paddle's pose time, and pulls in when strikes come
// quickly, returning 1.5 s after the last one. It pulls in only as far as keeps the paddle,
// where the drops meet it, inside the picture: a tall window's framing lifts and tilts the
// camera, and the full pull would put the paddle under the bottom edge.

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <string>

class PaddleController;

class CameraMenager : public engine::Component {
  public:
    static constexpr float kNearZ = -8.0f;
    static constexpr float kFarZ = -10.0f;
    static constexpr float kZoomTime = 0.4f;
    static constexpr float kZoomOutDelay = 1.5f;
    static constexpr float kQuickStrikes = 0.2f;
    // Share of the picture's height kept under the paddle and of its width at each side.
    static constexpr float kBottomMargin = 0.05f;
    static constexpr float kSideMargin = 0.03f;
    // How far to the sides of its centre and under it the paddle's blade reaches, world units.
    static constexpr float kPaddleReach = 0.3f;
    static constexpr float kPaddleDepth = 0.1f;

    engine::Ref<PaddleController> paddleLogic;
    float speed = 1;
    float min = -3;
    float max = 3;
    float rotationSpeed = 1;
    int toogleCameraMove = 0;
    float lastTimeHit = 0;
    // The remote configuration value "Camera_follow_paddle", as text; "1" follows the paddle.
    std::string cameraFollowPaddle;

    void Start() override;
    void Update() override;
    void PaddleControllerUpdate(PaddleController& paddle);
    void ShakeCamera();
    void ZoomCamera();
    // The z from kFarZ toward kNearZ closest to kNearZ that keeps the paddle in the picture.
    float NearZ();

  private:
    bool PaddleInView() const;
};
