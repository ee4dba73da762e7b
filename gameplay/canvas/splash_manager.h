#pragma once
// The paint splashed over the screen by missed drops: a left and a right overlay that grow with
// misses, a large splash behind the continue screen when the first life is lost, and, in the
// life after a continue, a death once left, right and centre all show.

#include "platform/engine/component.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"

class PathManager;
namespace Kivomar::Framework {
class GameStateManager;
}

class SplashManager : public engine::Component {
  public:
    static constexpr float kShownScale = 0.7f;
    static constexpr float kShowTime = 0.7f;
    static constexpr float kHiddenScale = 0.1f;
    static constexpr float kHideTime = 0.1f;
    static constexpr float kReviveScale = 2.0f;

    engine::Ref<engine::GameObject> splashLeft;
    engine::Ref<engine::GameObject> splashRight;
    engine::Ref<engine::GameObject> splashCenter;
    engine::Ref<engine::GameObject> splashInReviveScen;
    int countLeft = 0;
    int countRight = 0;
    int countCentral = 0;
    bool lostGame = false;
    engine::Ref<Kivomar::Framework::GameStateManager> gameStateManager;
    int checkSplashes = 0;

    void Start() override;
    void ScalLeftSplash();
    void ScalRightSplash();
    void ScalCentalOnRevive();
    void DelayOnLose();
    void RestartScalLeftSplash();
    void RestartScalRightSplash();
    void RestartScalCentralSplash();

  private:
    void CheckAndSetupNextSplash(engine::GameObject& splashObject);
    void Show(engine::GameObject& overlay);
    void Hide(engine::GameObject& overlay);
    static bool Showing(const engine::Ref<engine::GameObject>& overlay);
};

// The side volumes: anything passing splashes that side's overlay, except a batted drop.
class SplashLeft : public engine::Component {
  public:
    engine::Ref<SplashManager> left;
    void OnTriggerEnter(engine::Collider& other) override;
};

class SplashRight : public engine::Component {
  public:
    engine::Ref<SplashManager> right;
    void OnTriggerEnter(engine::Collider& other) override;
};

// Decorative splashes where drops hit the table and where untouched drops pass the paddle.
class SplashSpawner : public engine::Component {
  public:
    static constexpr float kLifetime = 1.0f;
    engine::Prefab splashVFX;
    engine::Vector3 splashVFXPosition{0, 0, 0};
    engine::Prefab paddleSplashVFX;
    engine::Ref<PathManager> pathManager;
    engine::Ref<engine::Transform> paddleInGame;

    void Awake() override;

  private:
    void OnHitTable(float x);
    void OnHitPaddle(float x);
    // The spray in the paint of the drop that raised the event.
    void WearDropColor(engine::GameObject& spray) const;
};
