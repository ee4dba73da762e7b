/*
 * Puts the game on hold under a touch hint and lets a press release it. Button events pass through
 * Accepts first; a press then hides the hint, restarts time and music and, if no run is under way,
 * starts one, while a release does the reverse. adShowed records that a hold is up, and Accepts
 * depends on it, so it has to change together with the canvas and the time scale.
 */
#include "gameplay/hud/tut_manager.h"

#include "core/store/custom_user_data.h"
#include "gameplay/audio/music_manager.h"
#include "gameplay/run/ads_controller.h"
#include "gameplay/run/game_state_manager.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"

#include <string>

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

// Leaves the time scale as it is; freezing is a separate call to StopTime.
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

bool TutManager::Accepts(const char* what) {
    engine::Log(std::string(what) + TrueFalse(adShowed));
    // Once the tutorial is completed, only a held game reacts. The press that hides the hint
    // clears adShowed, so the release after it is turned away here and play goes on.
    if (CustomUserData::TutorialCompleted() != 0 && !adShowed) return false;
    return !GameStateManager::die && !GameStateManager::finish;
}

void TutManager::OnButtonDown() {
    if (!Accepts("ON BUTTON DOWN ")) return;
    engine::Log("HIDE");
    HideTut();
    // A press after a continue finds gameStarted set and only resumes the run.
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
    // One unload per marker: an advertisement scene loaded twice leaves two copies.
    const size_t count = engine().FindObjectsOfType<AdsController>(true).size();
    for (size_t i = 0; i < count; ++i) {
        engine::Log("LENGTH: " + std::to_string(count));
        // Waits in real time, so the unloading does not depend on the time scale, which may be 0
        // while the hint is up.
        co_await engine::WaitForSecondsRealtime{kUnloadDelay};
        engine().scenes().UnloadSceneAsync(kAdsSceneBuildIndex);
    }
}
