#pragma once
// The paddle: a finger drag chooses the normalized time at which the paddle pose clip is shown,
// so the paddle sweeps across the lanes. Movement is relative: each drag continues from the pose
// where the last one ended. Every fixed step poses it from where the finger was at that step's
// moment, so a long frame's steps see the paddle move as the hand did; the frame shows where
// the finger is at its end.

#include "platform/anim/animator.h"
#include "platform/engine/component.h"
#include "platform/engine/input.h"
#include "platform/engine/math.h"
#include "platform/engine/ref.h"

namespace engine {
class Camera;
}
namespace Kivomar::Framework {
class GameStateManager;
}

class InputHandler {
  public:
    // Screen position (pixels) of the first touch, or of the mouse when nothing touches.
    static engine::Vector2 GetPlayerInput(const engine::Input& input);
    // The same at `unscaledTime`, a moment of this frame.
    static engine::Vector2 GetPlayerInputAt(const engine::Input& input, double unscaledTime);
};

class PaddleController : public engine::Component {
  public:
    static constexpr float kLowestTime = -0.5f;
    static constexpr float kHighestTime = 1.5f;
    static constexpr const char* kPoseState = "PadleAnimation";

    float min = 0;
    float max = 0;
    float paddleSpeed = 1;
    engine::Ref<engine::anim::Animator> animator;
    float time = 0.5f;
    float savedLastTime = 0.5f;
    engine::Vector2 startingMousePosition{0, 0};
    engine::Vector3 startingPosition{0, 0, 0};
    engine::Vector3 saveLastPosytion{0, 0, 0};
    int finger = 0;
    bool draggin = false;
    float speed = 0;
    float timeMin = 0;
    float timeMax = 0;
    engine::Ref<engine::Camera> cam;
    bool startGamplay = false;
    engine::Ref<Kivomar::Framework::GameStateManager> gameStateManager;

    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    // Puts the paddle at pose time `normalizedTime` (the keys' glide); a drag goes on from
    // there. Inside a fixed step the pose shows at once, for that step's trigger pass.
    void SetPose(float normalizedTime);
    void PlayerOnPointDown();
    void PlayerOnPointUP();
    void PlayerOnDrag();

  private:
    void ShowPose(float normalizedTime);
    void FollowFinger(engine::Vector2 fingerAt);
};
