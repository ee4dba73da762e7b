#pragma once
// For tests of one song run without the screen flow: plays a prepared run on the engine's clock
// to its end, standing in for the play state: it watches the run flags, and at a first death
// continues (as if the rewarded video was watched) or declines.

#include "app/flow/flow_driver.h"
#include "gameplay/run/run_analytics.h"
#include "platform/engine/ref.h"
#include "tests/common/game_scene_run.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

// Keeps the run's engagement events in order (the services layer's analytics comes later).
class RecordingAnalytics : public RunAnalytics {
  public:
    std::vector<std::string> events;
    void LogEvent(const std::string& eventName) override { events.push_back(eventName); }
};

struct RunOutcome {
    bool ended = false;  // finished, or the death was declined, before the time ran out
    int deaths = 0;
    int continues = 0;
    bool wentHome = false;  // ended by the home button
};

struct RunDriverSettings {
    DeathDecision decision = DeathDecision::Decline;
    double videoSeconds = 1.0;   // the rewarded video before a continue, real time
    double endingSeconds = 5.0;  // the ending's animations after the run ends, real time
    double maxSeconds = 600;     // virtual seconds before giving up
    // Each virtual frame's length in seconds; empty: the engine's virtualFrameDelta.
    std::function<double()> frameLength = {};
};

// The play state's part, one frame at a time on whatever clock drives the engine: call Tick
// after every frame. A window shell ticks it from a frame hook; DriveRun from its loop. Until
// the screen flow exists, the home button ends the run at once (the flow changes to the home
// state instead).
class RunReferee {
  public:
    RunReferee(const GameSceneHandles& scene, const RunDriverSettings& settings);
    ~RunReferee();
    RunReferee(const RunReferee&) = delete;
    RunReferee& operator=(const RunReferee&) = delete;

    // `now` is the engine's unscaled time. True once the run has ended and its ending played.
    bool Tick(double now);
    const RunOutcome& outcome() const { return outcome_; }

  private:
    GameSceneHandles scene_;
    RunDriverSettings settings_;
    RunOutcome outcome_;
    engine::Ref<Kivomar::Framework::GameStateManager> controller_;  // for the home listener
    int homeListener_ = 0;
    bool homeRequested_ = false;
    bool dying_ = false;
    double resumeAt_ = -1;
    double endAt_ = -1;
};

// Steps the engine on its virtual clock until the run has ended (or maxSeconds have passed).
RunOutcome DriveRun(engine::Engine& engine, const GameSceneHandles& scene,
                    const RunDriverSettings& settings);
