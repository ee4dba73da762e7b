/*
 * Plays scene effects on music beats and keeps the cooldowns. MusicListener collects its object's
 * effects in Awake, subscribes in Start, and on a beat plays them unless effectPlayed is still
 * set. ParticlInfo changes its two fields later, through coroutines.
 */
#include "gameplay/stage/musical_effect.h"

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/tween/tween_manager.h"

namespace {

constexpr float kPunch = 0.04f;
constexpr float kPunchTime = 0.1f;

}  // namespace

void PlantsEffect::PlayEffect() {
    auto& tweens = engine().GetSubsystem<engine::tween::TweenManager>();
    // Ends a punch still running, so that two never act on the same scale at once.
    tweens.Kill(transform(), true);
    tweens.PunchScale(transform(), {kPunch, kPunch, kPunch}, kPunchTime, 10, 1);
}

void GroundCircleEffect::PlayEffect() {
    if (!circleEffect.build) return;
    engine::GameObject& copy = engine().Instantiate(circleEffect, &transform());
    copy.transform().SetLocalPosition({0, 0, 0});
    engine().Destroy(copy, kLifetime);
}

void MusicListener::Awake() {
    effects.clear();
    for (MusicalEffect* effect : gameObject().GetComponents<MusicalEffect>())
        effects.emplace_back(effect);
}

void MusicListener::Start() {
    // The event has to be set before Start runs; one assigned later is not subscribed to.
    if (visualizeMusic != nullptr) visualizeMusic->Subscribe(*this, [this] { PlayEffect(); });
}

void MusicListener::PlayEffect() {
    if (!effectPlayed) {
        for (const auto& effect : effects) {
            if (effect) effect->PlayEffect();
        }
    }
    // Every beat, played or not, schedules its own reset.
    effectPlayed = true;
    // After a beat at 0 s, one at 0.06 s plays nothing; the first beat's reset clears the flag at
    // 0.1 s, so one at 0.12 s plays.
    Invoke("ResetEffect", kCooldown, [this] { effectPlayed = false; });
}

void ParticlInfo::SaveAverageFreq(float freq) {
    if (!gameObject().activeInHierarchy()) return;
    // Object and value go in as parameters, not captures: captures die with the temporary lambda,
    // while the coroutine keeps its parameters across the wait.
    StartCoroutine([](ParticlInfo& self, float value) -> engine::Routine {
        co_await engine::NextFrame{};
        self.lastSavedFreq = value;
    }(*this, freq));
}

void ParticlInfo::SetupVis() {
    // On an inactive object no wait starts and cdOff stays as it was.
    if (!gameObject().activeInHierarchy()) return;
    StartCoroutine([](ParticlInfo& self) -> engine::Routine {
        co_await engine::WaitForSeconds{kCooldown};
        self.cdOff = true;
    }(*this));
}
