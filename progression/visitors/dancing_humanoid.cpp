/*
 * Keeps a dancer moving: plays a random dance, waits a random time, then repeats until its
 * coroutine stops. Awake must run before Start, as it takes the dance names from a controller
 * above this object and records where the body stands. Each round also puts the body back at that
 * spot.
 */
#include "progression/visitors/dancing_humanoid.h"

#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/transform.h"
#include "progression/visitors/dancing_humans_controller.h"

#include <cassert>

namespace {
// Bounds, in seconds, of the wait before the next dance.
constexpr float kShortestDance = 20;
constexpr float kLongestDance = 40;
}  // namespace

void DancingHumanoid::Awake() {
    assert(gameObject().childCount() > 0 && "a dancer needs its body as its first child");
    startPosition = gameObject().child(0).transform().position();
    // Its own object first: the group holds the dancer, never the other way round.
    engine::GameObject* parent = gameObject().parent();
    dancingHumansController =
        parent != nullptr ? parent->GetComponentInParent<DancingHumansController>() : nullptr;
    // Without a controller the list stays empty, which PlayRandomDance asserts against.
    allDanceMoveNames.clear();
    if (dancingHumansController) allDanceMoveNames = dancingHumansController->GetAllDanceMoves();
}

void DancingHumanoid::Start() {
    StartRandomDancing();
}

void DancingHumanoid::PlayRandomDance() {
    assert(!allDanceMoveNames.empty() && "a dancer group needs at least one dance");
    // Relies on NextRange leaving out its upper bound: four names give indices 0 to 3. The same
    // dance may come twice running.
    const std::string& dance = allDanceMoveNames[static_cast<size_t>(
        random_.NextRange(0, static_cast<int>(allDanceMoveNames.size())))];
    engine::Log("HUMANOID: " + gameObject().name());
    engine::Log("DANCE: " + dance);
    if (anim) anim->Play(dance, 0, 0.0f);
}

void DancingHumanoid::StartRandomDancing() {
    PlayRandomDance();
    StartCoroutine(RandomDancing());
}

engine::Routine DancingHumanoid::RandomDancing() {
    co_await engine::WaitForSecondsRealtime{random_.NextRange(kShortestDance, kLongestDance)};
    PlayRandomDance();
    // A new coroutine takes over each round, so this one ends after a single wait.
    StartCoroutine(RandomDancing());
    gameObject().child(0).transform().SetPosition(startPosition);
}
