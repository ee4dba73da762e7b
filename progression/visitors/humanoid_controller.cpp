/*
 * Runs a visitor's life as a loop of callbacks: Start claims a waypoint, OnMoveComplete plays an
 * idle and starts a timer, the timer calls StartMovement, and the end of the tween calls
 * OnMoveComplete again. A visitor that finds no free waypoint at the start is switched off and
 * does not enter the loop. currentWaypoint carries the claim from step to step, while randomAnim
 * is written by both animation coroutines and read for the walk's duration.
 */
#include "progression/visitors/humanoid_controller.h"

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/transform.h"
#include "platform/tween/tween_manager.h"
#include "progression/visitors/destination_waypoint.h"
#include "progression/visitors/humanoid_path_manager.h"
#include "progression/visitors/variable_humanoid_path.h"

namespace {
// Long enough for the animator's next pass to see the reset, short enough to be gone before
// the one after.
constexpr float kResetSeconds = 0.01f;
constexpr float kShortestIdle = 1;
constexpr float kLongestIdle = 15;
}  // namespace

void HumanoidController::Start() {
    SetupHumanoid();
    // SetupHumanoid leaves this null when nothing was free, and StartMovement dereferences it
    // without a check.
    if (!currentWaypoint) return;
    OnMoveComplete();
}

void HumanoidController::SetupHumanoid() {
    DestinationWaypoint* start =
        humanoidPathManager ? humanoidPathManager->GetRandomDestinationWaypoint() : nullptr;
    if (start == nullptr) {
        // More visitors than the waypoints can hold: this one stays out of the gallery.
        engine::LogWarning("visitors: no free waypoint for " + gameObject().name());
        gameObject().SetActive(false);
        return;
    }
    currentWaypoint = start;
    // Claimed at once, so a visitor set up later is not given the same waypoint.
    start->SetIsOccupied(true);
    const engine::Vector3 at = start->transform().position();
    transform().SetPosition({at.x, transform().position().y, at.z});
}

void HumanoidController::OnMoveComplete() {
    StartCoroutine(PlayIdleAnimation());
    StartCoroutine(StartMovementAfter(random_.NextRange(kShortestIdle, kLongestIdle)));
}

engine::Routine HumanoidController::StartMovementAfter(float seconds) {
    co_await engine::WaitForSecondsRealtime{seconds};
    StartMovement();
}

void HumanoidController::StartMovement() {
    engine::Log("HUMAN NAME: " + gameObject().name());
    engine::Log("CURRENT WAYPOINT: " + currentWaypoint->gameObject().name());
    // The visitor's own waypoint is still marked occupied here, so the pick cannot be the place it
    // already stands at.
    DestinationWaypoint* destination = humanoidPathManager->GetRandomDestinationWaypoint();
    VariableHumanoidPath* path = destination != nullptr ? humanoidPathManager->GetNewRandomPath(
                                                              *currentWaypoint, *destination)
                                                        : nullptr;
    // No flag has changed yet, so a failed search leaves the claims as they were; the visitor
    // idles again and retries after the next wait.
    if (path == nullptr || path->GetMyPath() == nullptr) {
        engine::Log("PATH NOT FOUND");
        OnMoveComplete();
        return;
    }
    currentWaypoint->SetIsOccupied(false);
    destination->SetIsOccupied(true);
    engine::Log("NEW WAYPOINT: " + destination->gameObject().name());
    engine::Log("CHOOSED PATH: " + path->gameObject().name());
    currentWaypoint = destination;
    // Draws the walk variant that GetWalkingMultiplier reads below, hence its place before the
    // duration.
    StartCoroutine(PlayWalkingAnimation());

    const engine::tween::AuthoredPath& authored = *path->GetMyPath();
    newDests.clear();
    newDests.insert(newDests.end(), authored.waypoints.begin(), authored.waypoints.end());
    newDests.push_back(destination->transform().position());
    // For an authored total of 10 s, variant 1 takes 7 s, variant 4 takes 13 s and the others 10
    // s.
    const float duration = authored.TotalDuration() * GetWalkingMultiplier();
    engine::tween::PathOptions options;
    options.type = engine::tween::PathType::CatmullRom;
    options.samplesPerSegment = 10;
    options.lookAhead = 0.01f;
    engine()
        .GetSubsystem<engine::tween::TweenManager>()
        .Path(transform(), newDests, duration, options)
        .SetEase(engine::Ease::Linear)
        .SetUpdate(true)
        .SetOwner(*this)
        .OnComplete([this] { OnMoveComplete(); });
}

float HumanoidController::GetWalkingMultiplier() const {
    switch (randomAnim) {
        case 1:
            return 0.7f;
        case 4:
            return 1.3f;
        default:
            return 1.0f;
    }
}

// The controller's transitions need "reset" together with a variant from 1 to 4, so the 0 passed
// for the other kind matches none of them.
void HumanoidController::SetAnimation(int walk, int idle) {
    if (!anims) return;
    anims->SetBool("reset", true);
    anims->SetInteger("walk", walk);
    anims->SetInteger("idle", idle);
}

engine::Routine HumanoidController::PlayWalkingAnimation() {
    // The upper end of the integer range is left out: this gives 1 to 4.
    randomAnim = random_.NextRange(1, 5);
    SetAnimation(randomAnim, 0);
    co_await engine::WaitForSecondsRealtime{kResetSeconds};
    if (anims) anims->SetBool("reset", false);
}

engine::Routine HumanoidController::PlayIdleAnimation() {
    randomAnim = random_.NextRange(1, 5);
    SetAnimation(0, randomAnim);
    co_await engine::WaitForSecondsRealtime{kResetSeconds};
    if (anims) anims->SetBool("reset", false);
}
