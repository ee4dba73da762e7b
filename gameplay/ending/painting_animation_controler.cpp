/*
 * Runs the ending by driving animator flags, the ending camera and the result panel. Both entry
 * points go through StarEndAnimation, and only the finished game also schedules FillImage. The
 * flags are then lowered in turn by two chained coroutines, while the camera controller brings up
 * the result panel on its own real-time delay.
 */
#include "gameplay/ending/painting_animation_controler.h"

#include "gameplay/canvas/paint_on_canvas.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"

namespace {

constexpr float kFlagHold = 2.0f;          // scaled seconds each ending flag stays set
constexpr float kResultPanelDelay = 0.6f;  // real seconds

// Switches the animator off and on, then plays the state from time 0, so a repeated ending begins
// at its first frame.
void Restart(const engine::Ref<engine::anim::Animator>& animator, const char* state) {
    if (!animator) return;
    animator->SetEnabled(false);
    animator->SetEnabled(true);
    animator->Play(state, 0, 0.0f);
}

}  // namespace

void EndingCameraPivorController::PlayEndingAnimation() {
    engine::Log("PLAY ANIMATION");
    Restart(animator, "EndingCameraAnimation");
    StartCoroutine(ShowResultAnimations());
}

engine::Routine EndingCameraPivorController::ShowResultAnimations() {
    // Waits in real time, so the panel still appears when the time scale is slowed or zero.
    co_await engine::WaitForSecondsRealtime{kResultPanelDelay};
    if (resultScreen) {
        if (auto* canvas = resultScreen->GetComponent<engine::ui::Canvas>())
            canvas->SetEnabled(true);
        Restart(resultScreen, "EndingResultScreenAnimations");
    }
    if (eventCanvas) eventCanvas->SetActive(false);
}

void PaintingAnimationControler::Awake() {
    // Replaces any reference set beforehand with the one found in the scene.
    paintOnCanvas = engine().FindObjectOfType<PaintOnCanvas>(true);
}

void PaintingAnimationControler::Update() {
    if (engine().input().GetKeyDown(engine::KeyCode::N)) StartAnimationOnFinishGame();
}

void PaintingAnimationControler::SetFlag(const std::string& flag, bool value) {
    if (EndAnimation) EndAnimation->SetBool(flag, value);
}

void PaintingAnimationControler::StartAnimationOnFinishGame() {
    SetFlag(stringEndAnimation[0], false);
    StarEndAnimation();
    Invoke("FillImage", kFillDelay, [this] { FillImage(); });
}

// Same sequence as a finished game but without FillImage, so the rest of the painting is not
// uncovered.
void PaintingAnimationControler::StartAnimationOnGameDie() {
    SetFlag(stringEndAnimation[0], false);
    StarEndAnimation();
}

void PaintingAnimationControler::StarEndAnimation() {
    if (pivtorCamera) pivtorCamera->PlayEndingAnimation();
    SetFlag(stringEndAnimation[0], true);
    StartCoroutine(RestartEndAnimation());
}

void PaintingAnimationControler::FillImage() {
    if (paintOnCanvas) paintOnCanvas->FillWholeImage();
}

// Both flags are up at the start. The start flag drops after 2 scaled seconds, and the restart
// flag after 2 more, at about 4 seconds in all.
engine::Routine PaintingAnimationControler::RestartEndAnimation() {
    SetFlag(stringEndAnimation[1], true);
    co_await engine::WaitForSeconds{kFlagHold};
    StartCoroutine(StopEndAnimation());
}

engine::Routine PaintingAnimationControler::StopEndAnimation() {
    SetFlag(stringEndAnimation[0], false);
    co_await engine::WaitForSeconds{kFlagHold};
    StopRestartEndAnimation();
}

// Enters the sequence at its second half: the start flag is lowered at once and the restart flag
// follows 2 scaled seconds later.
void PaintingAnimationControler::RestartEndAnimationAfterResume() {
    SetFlag("StartEndAnimation", false);
    SetFlag("RestartEndAnimation", true);
    StartCoroutine(StopEndAnimation());
}

void PaintingAnimationControler::StopRestartEndAnimation() {
    SetFlag(stringEndAnimation[1], false);
}
