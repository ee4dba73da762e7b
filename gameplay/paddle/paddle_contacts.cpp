/*
 * Handles what happens when drops and the paddle meet, in three separate components.
 * GetPaletteColision does the actual bat: it sends the drop to the canvas, adds to the score and
 * tells the path manager's listeners. Sensor adds the feedback, a random shot animation and a
 * camera shake, and changes nothing about the drop. PaddleColiders moves its own object after a
 * target by tween.
 */
#include "gameplay/paddle/paddle_contacts.h"

#include "gameplay/drops/paint_drop.h"
#include "gameplay/drops/path_manager.h"
#include "gameplay/hud/progres_bar.h"
#include "gameplay/stage/camera_menager.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/random.h"
#include "platform/physics/collider.h"
#include "platform/tween/tween_manager.h"

namespace {

constexpr const char* kPaintTag = "paint";
constexpr size_t kSuperShotFlagsStopped = 3;

}  // namespace

void GetPaletteColision::Start() {
    progresBar = engine().FindObjectOfType<ProgresBar>(true);
}

void GetPaletteColision::OnTriggerEnter(engine::Collider& other) {
    // Counts every collider that enters, before the checks below, so it can be higher than the
    // number of drops batted.
    countBall += 1;
    engine::GameObject& entering = other.gameObject();
    if (!entering.CompareTag(kPaintTag)) return;
    auto* view = entering.GetComponent<PaintDropViewManager>();
    if (view == nullptr || !view->paintDrop) return;
    PaintDrop& drop = *view->paintDrop;
    // A drop already on its way to the canvas is left alone, so a second contact neither redirects
    // it nor scores again.
    if (!drop.movingLogic || drop.movingLogic->flyingToCanvas()) return;
    // The path is set before the movement along it begins, and score and listeners follow once the
    // drop is on its way.
    drop.movingLogic->UpdatePathToCanvas(drop.movingLogic->targetPointOnCanvasPosition);
    drop.movingLogic->MoveTowardsCanvas();
    drop.OnPaintDropStartFlightToCanvas();
    if (progresBar) progresBar->AddValue();
    if (pathManager) pathManager->dropBatted.Invoke(drop);
}

void GetPaletteColision::StartSuperShotAnimation() {
    if (!shotAnimationControler || stringSuperShotAnimations.empty()) return;
    // The list's size is passed as the upper bound, so the index is valid only because Range
    // leaves that bound out: three names give 0, 1 or 2.
    const int pick = engine::Random::Range(0, static_cast<int>(stringSuperShotAnimations.size()));
    shotAnimationControler->SetBool(stringSuperShotAnimations[static_cast<size_t>(pick)], true);
}

void GetPaletteColision::StopSuperShotAnimation() {
    if (!shotAnimationControler) return;
    for (size_t i = 0; i < stringSuperShotAnimations.size() && i < kSuperShotFlagsStopped; ++i) {
        shotAnimationControler->SetBool(stringSuperShotAnimations[i], false);
    }
}

void Sensor::Start() {
    cameraMenager = engine().FindObjectOfType<CameraMenager>(true);
}

void Sensor::Update() {
    if (engine().input().GetKeyDown(engine::KeyCode::L) && shotAnimationControler &&
        !stringShotAnimations.empty()) {
        shotAnimationControler->Play(stringShotAnimations.front(), 0, 0.0f);
    }
}

void Sensor::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& entering = other.gameObject();
    if (!entering.CompareTag(kPaintTag)) return;
    // The same drop touching the sensor again in a row gives no second animation or shake; a
    // different drop has to come between.
    if (currentBallHit.get() == &entering) return;
    currentBallHit = entering;
    if (shotAnimationControler && !stringShotAnimations.empty()) {
        const int pick = engine::Random::Range(0, static_cast<int>(stringShotAnimations.size()));
        // The normalized time 0 makes the clip begin at its start, even when the same one is
        // picked twice running.
        shotAnimationControler->Play(stringShotAnimations[static_cast<size_t>(pick)], 0, 0.0f);
    }
    if (cameraMenager) cameraMenager->ShakeCamera();
}

// Reads the target's position once per call, so the tween heads for where the target was at that
// moment. Keeping up with a moving target takes repeated calls.
void PaddleColiders::Follow() {
    if (!target) return;
    auto& tweens = engine().GetSubsystem<engine::tween::TweenManager>();
    tweens.Kill(transform());  // the newest follow replaces the one still running
    tweens.Move(transform(), target->position(), kFollowTime)
        .SetEase(engine::Ease::Linear)
        .SetPlacedAtSteps();
}
