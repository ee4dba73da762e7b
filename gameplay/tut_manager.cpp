/*
 * Switches the game between a paused state with the tutorial canvas shown and a running state with
 * it hidden, driven by button presses and releases. The flag adShowed ties the methods together:
 * showing or pausing sets it, hiding clears it, and Accepts reads it. Once the stored tutorial
 * flag is nonzero, input counts only while adShowed is set, so an accepted press clears it and the
 * release that follows is ignored.
 */
#include "gameplay/tut_manager.h"

#include "gameplay/game_state_manager.h"
#include "gameplay/music_manager.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "progression/store/custom_user_data.h"

using Kivomar::Framework::GameStateManager;

namespace {

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

}  // namespace

void TutManager::Awake() {
    tutComplete = CustomUserData::TutorialCompleted() != 0;
    musicManager = engine().FindObjectOfType<MusicManager>(true);
}

void TutManager::ShTut() {
    adShowed = true;
    if (tutCanvas) tutCanvas->SetActive(true);
}

void TutManager::StopTime() {
    engine().SetTimeScale(0);
}

void TutManager::PauseAndShowAds() {
    adShowed = true;
    engine().SetTimeScale(0);
}

// Before the tutorial is completed both a press and a release pass, so letting go pauses the game
// again. After die or finish neither does.
bool TutManager::Accepts(const char* what) {
    engine::Log(std::string(what) + TrueFalse(adShowed));
    if (CustomUserData::TutorialCompleted() != 0 && !adShowed) return false;
    return !GameStateManager::die && !GameStateManager::finish;
}

void TutManager::OnButtonDown() {
    if (!Accepts("ON BUTTON DOWN ")) return;
    engine::Log("HIDE");
    HideTut();
    if (!GameStateManager::gameStarted && gameStateManager) gameStateManager->GameStart();
}

void TutManager::OnButtonUp() {
    if (!Accepts("ON BUTTON UP ")) return;
    engine::Log("SHOW");
    ShowTut();
}

void TutManager::HideTut() {
    StartCoroutine(UnloadScenes());
    adShowed = false;
    if (tutCanvas) tutCanvas->SetActive(false);
    engine().SetTimeScale(1);
    if (musicManager) musicManager->UnpauseMusic();
}

void TutManager::ShowTut() {
    adShowed = true;
    if (tutCanvas) tutCanvas->SetActive(true);
    engine().SetTimeScale(0);
    if (musicManager) musicManager->PauseMusic();
}

engine::Routine TutManager::UnloadScenes() {
    // The advertisement scene, when an advertisement left it loaded.
    engine::Scene* ads = engine().scenes().GetSceneByBuildIndex(kAdsSceneBuildIndex);
    if (ads == nullptr) co_return;
    engine::Log("LENGTH: 1");
    // The name is copied first, so the scene pointer is not used after the wait.
    const std::string name = ads->name();
    // Counts real time, so a time scale of 0 cannot hold up the unload.
    co_await engine::WaitForSecondsRealtime{kUnloadDelay};
    engine().scenes().UnloadSceneAsync(name);
}
