#pragma once
// What a flow sees of the game: every state transition in order, the engagement events the
// states send, and one report per song run (from the play state's entry to the change that
// leaves it). It starts watching when the bootstrap scene has loaded, before the registry
// starts its services, so the first transition is seen too; it gives the registry a recorder of
// the engagement events, which no other service answers yet.

#include "app/flow/run_report.h"
#include "gameplay/run/run_analytics.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_manager.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Kivomar::Framework {
class CState;
class CStateMachine;
class GameStateManager;
struct StateTransition;
}  // namespace Kivomar::Framework
class RunStats;

// "StateHome" for a StateHome: the class name without its namespace.
std::string StateClassName(const Kivomar::Framework::CState& state);
// The class name of the registry's state machine's current state; "none" without one.
std::string CurrentStateName();

class FlowRecorder : public engine::Component {
  public:
    struct Transition {
        std::string op;  // "change", "push" or "pop"
        std::string state;
        std::optional<std::int32_t> code;
    };

    const std::vector<Transition>& transitions() const { return transitions_; }
    // The frame of the latest transition, or -1.
    long lastTransitionFrame() const { return lastTransitionFrame_; }
    const std::vector<std::string>& events() const;
    // The finished runs' reports, then the one under way (its scene still up) if any.
    std::vector<ReportJson> Runs() const;
    // Whether the run under way has reached its end: the change to the result.
    bool RunEnded() const { return lastRunEnded_; }

    void Awake() override;
    void OnDestroy() override;

  private:
    class RunEvents : public RunAnalytics {
      public:
        std::vector<std::string> events;
        void LogEvent(const std::string& eventName) override { events.push_back(eventName); }
    };
    struct LiveRun {
        RunFacts facts;
        RunEvents events;
        engine::Ref<RunStats> stats;
        engine::Ref<Kivomar::Framework::GameStateManager> controller;
        std::chrono::steady_clock::time_point start;
    };

    void OnSceneLoaded(engine::Scene& scene);
    void Watch(Kivomar::Framework::CStateMachine& machine);
    void OnTransition(const Kivomar::Framework::StateTransition& transition);
    void WatchRun(engine::Scene& gameScene);
    void FinishRun(bool ended);
    std::optional<ReportJson> LiveReport() const;

    std::vector<Transition> transitions_;
    long lastTransitionFrame_ = -1;
    engine::Ref<Kivomar::Framework::CStateMachine> machine_;
    std::vector<ReportJson> finishedRuns_;
    std::vector<std::string> events_;  // the engagement events, by name
    bool watchingEvents_ = false;
    std::unique_ptr<LiveRun> run_;  // from the play state's entry to the change leaving it
    bool lastRunEnded_ = false;
};
