#include "gameplay/run/run_pause.h"

#include "gameplay/audio/music_manager.h"
#include "gameplay/hud/tut_manager.h"
#include "gameplay/run/game_state_manager.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"

using Kivomar::Framework::GameStateManager;

bool RunPause::RunUnderway() const {
    return GameStateManager::gameStarted && !GameStateManager::finish;
}

bool RunPause::CanPause() const {
    // A frozen run (the hint, the continue screen and its video, the ending) is left as it is:
    // its own screen decides how it goes on.
    return RunUnderway() && !GameStateManager::die && !paused_ && time().timeScale > 0 &&
           tutManager && !tutManager->adShowed;
}

void RunPause::Pause() {
    if (!CanPause()) return;
    engine::Log("run: paused");
    paused_ = true;
    engine().SetTimeScale(0);
    if (musicManager) musicManager->PauseMusic();
    if (panel) panel->SetActive(true);
}

void RunPause::HidePanel() {
    paused_ = false;
    if (panel) panel->SetActive(false);
}

void RunPause::Resume() {
    if (!paused_) return;
    engine::Log("run: resumed under the touch hint");
    HidePanel();
    // Frozen still: the hint's press plays on where the pause held the run.
    tutManager->ShTut();
}

void RunPause::Restart() {
    if (!paused_) return;
    HidePanel();
    restartRequested.Invoke();
}

void RunPause::Home() {
    if (!paused_) return;
    HidePanel();
    if (gameStateManager) gameStateManager->GoBackHome();
}

void RunPause::Update() {
    engine::Input& input = engine().input();
    if (!RunUnderway() || (!paused_ && !CanPause())) return;
    const bool escape = input.GetKeyDown(engine::KeyCode::Escape);
    if (!escape && !input.GetKeyDown(engine::KeyCode::GamepadStart)) return;
    input.TakeKeyDown(escape ? engine::KeyCode::Escape : engine::KeyCode::GamepadStart);
    if (paused_) {
        Resume();
    } else {
        Pause();
    }
}

void RunPause::LateUpdate() {
    // A frozen run's screens have had Esc (the continue screen's way back); what is left of it
    // during a run is the run's, never the window's.
    if (!RunUnderway()) return;
    engine().input().TakeKeyDown(engine::KeyCode::Escape);
    engine().input().TakeKeyDown(engine::KeyCode::GamepadStart);
}

void RunPause::OnApplicationFocus(bool focused) {
    if (!focused) Pause();
}

void RunPause::OnApplicationPause(bool pausedNow) {
    if (pausedNow) Pause();
}
