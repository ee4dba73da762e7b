/*
 * Steps the engine until a run has ended and its ending has played, or the time limit passes. Each
 * pass steps one frame and then reads the static finish and die flags. Waits are deadlines in
 * unscaled time, -1 while unset; once endAt is set, the flags are no longer read.
 */
#include "app/run/run_driver.h"

#include "gameplay/game_state_manager.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"

using Kivomar::Framework::GameStateManager;

RunOutcome DriveRun(engine::Engine& engine, const GameSceneHandles& scene,
                    const RunDriverSettings& settings) {
    RunOutcome outcome;
    const double start = engine.time().unscaledTime;
    const double giveUp = start + settings.maxSeconds;
    bool dying = false;
    double resumeAt = -1;
    double endAt = -1;
    while (engine.time().unscaledTime < giveUp) {
        engine.Step();
        const double now = engine.time().unscaledTime;
        if (endAt >= 0) {
            if (now >= endAt) {
                outcome.ended = true;
                break;
            }
            continue;
        }
        if (GameStateManager::finish) {
            endAt = now + settings.endingSeconds;
            continue;
        }
        // dying makes a die flag that stays set over many frames count as one death, until the
        // resume clears it.
        if (GameStateManager::die && !dying) {
            dying = true;
            ++outcome.deaths;
            if (settings.decision == DeathDecision::Continue) {
                resumeAt = now + settings.videoSeconds;
            } else {
                engine::Log("run: continue declined");
                scene.controller->ResultAfterFirstDie();
                endAt = now + settings.endingSeconds;
            }
        }
        // With videoSeconds at 1, a death seen at 12.0 resumes on the first frame at or after
        // 13.0.
        if (resumeAt >= 0 && now >= resumeAt) {
            resumeAt = -1;
            dying = false;
            ++outcome.continues;
            scene.controller->GameResume();
        }
    }
    if (!outcome.ended) engine::LogWarning("run: did not end within " + std::to_string(settings.maxSeconds) + " s");
    return outcome;
}
