#pragma once
// The paddle's trigger volumes and its small helpers: the hit volume sends a drop to the canvas
// and counts it, the strike volume plays a strike and shakes the camera, the collision follower
// trails the visible paddle, and the skin holder names the equipped skin.

#include "platform/anim/animator.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/transform.h"

#include <string>
#include <vector>

class ProgresBar;
class CameraMenager;
class PathManager;
namespace engine {
class GameObject;
}

class GetPaletteColision : public engine::Component {
  public:
    engine::Ref<ProgresBar> progresBar;
    engine::Ref<PathManager> pathManager;
    float countBall = 0;
    engine::Ref<engine::anim::Animator> shotAnimationControler;
    std::vector<std::string> stringSuperShotAnimations;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void StartSuperShotAnimation();
    void StopSuperShotAnimation();
};

class Sensor : public engine::Component {
  public:
    engine::Ref<engine::anim::Animator> shotAnimationControler;
    std::vector<std::string> stringShotAnimations;
    engine::Ref<CameraMenager> cameraMenager;
    engine::Ref<engine::GameObject> currentBallHit;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

// Follows at every fixed step too, where the paddle stands at that step's moment, on a tween
// placed at the steps: the volumes trail the hand inside a long frame as they do across frames.
class PaddleColiders : public engine::Component {
  public:
    static constexpr float kFollowTime = 0.05f;
    engine::Ref<engine::Transform> target;
    void FixedUpdate() override { Follow(); }
    void LateUpdate() override { Follow(); }

  private:
    void Follow();
};

class PaddleInGameSkin : public engine::Component {
  public:
    std::string paddleSkinName;
    const std::string& GetPaddleSkinName() const { return paddleSkinName; }
};
