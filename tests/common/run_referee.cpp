/*
 * Plays a prepared run by polling. DriveRun steps the engine one frame, then hands its unscaled
 * clock to Tick, which turns the static finish and die flags into two deadlines, resumeAt_ and
 * endAt_, both negative while unset. Once endAt_ is set, later calls just wait for it, unless home
 * is requested, which is checked first.
 */
#include "tests/common/run_referee.h"

#include "gameplay/run/game_state_manager.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"

using Kivomar::Framework::GameStateManager;

RunReferee::RunReferee(const GameSceneHandles& scene, const RunDriverSettings& settings)
    : scene_(scene), settings_(settings), controller_(*scene.controller) {
    // The listener holds this, so the destructor has to unsubscribe it.
    homeListener_ = scene.controller->homeRequested.Subscribe([this] { homeRequested_ = true; });
}

RunReferee::~RunReferee() {
    if (controller_) controller_->homeRequested.Unsubscribe(homeListener_);
}

bool RunReferee::Tick(double now) {
    if (homeRequested_) {
        outcome_.ended = true;
        outcome_.wentHome = true;
        return true;
    }
    if (endAt_ >= 0) {
        // With endingSeconds 5, a finish seen at 30 makes Tick return true from 35 on.
        outcome_.ended = now >= endAt_;
        return outcome_.ended;
    }
    if (GameStateManager::finish) {
        endAt_ = now + settings_.endingSeconds;
        return false;
    }
    // The die flag can stay up for many frames; dying_ makes them count as one death until the
    // resume clears it.
    if (GameStateManager::die && !dying_) {
        dying_ = true;
        ++outcome_.deaths;
        if (settings_.decision == DeathDecision::Continue) {
            resumeAt_ = now + settings_.videoSeconds;
        } else {
            engine::Log("run: continue declined");
            scene_.controller->ResultAfterFirstDie();
            endAt_ = now + settings_.endingSeconds;
        }
    }
    if (resumeAt_ >= 0 && now >= resumeAt_) {
        // Back to unset, so one death resumes once.
        resumeAt_ = -1;
        dying_ = false;
        ++outcome_.continues;
        scene_.controller->GameResume();
    }
    return false;
}

RunOutcome DriveRun(engine::Engine& engine, const GameSceneHandles& scene,
                    const RunDriverSettings& settings) {
    RunReferee referee(scene, settings);
    const double giveUp = engine.time().unscaledTime + settings.maxSeconds;
    while (engine.time().unscaledTime < giveUp) {
        engine.Step(settings.frameLength ? settings.frameLength() : engine.virtualFrameDelta);
        if (referee.Tick(engine.time().unscaledTime)) break;
    }
    if (!referee.outcome().ended) {
        engine::LogWarning("run: did not end within " + std::to_string(settings.maxSeconds) + " s");
    }
    return referee.outcome();
}
