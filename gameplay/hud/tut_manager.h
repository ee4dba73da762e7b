#pragma once
// The touch hint: a run waits under it for the first press, and after a continue it holds the
// frozen game until the next press. Until the tutorial counts as completed, lifting the finger
// freezes the game under the hint again.

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"

class MusicManager;
class RhytmizationManager;
namespace Kivomar::Framework {
class GameStateManager;
}

class TutManager : public engine::Component {
  public:
    static constexpr int kAdsSceneBuildIndex = 2;
    static constexpr float kUnloadDelay = 0.1f;

    bool tutComplete = false;
    engine::Ref<MusicManager> musicManager;
    engine::Ref<engine::GameObject> tutCanvas;
    engine::Ref<RhytmizationManager> rhytmizationManager;
    engine::Ref<Kivomar::Framework::GameStateManager> gameStateManager;
    bool adShowed = false;

    void Awake() override;
    void ShTut();
    void StopTime();
    void PauseAndShowAds();
    void OnButtonDown();
    void OnButtonUp();

  private:
    bool Accepts(const char* what);
    void HideTut();
    void ShowTut();
    engine::Routine UnloadScenes();
};
