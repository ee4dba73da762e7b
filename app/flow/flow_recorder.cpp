/*
 * Records what happens during a flow: the state transitions, the names of logged analytics events
 * and a report for each song run it could observe. The loading of the bootstrap scene leads to the
 * state machine, whose transitions then drive the rest. A change to StatePlay opens a LiveRun, the
 * loading of the game scene attaches the observers to it, and the next change of state closes it
 * and keeps its report. The run controller holds a plain pointer into the LiveRun, which has to be
 * cleared before the LiveRun goes.
 */
#include "app/flow/flow_recorder.h"

#include "app/run/run_stats.h"
#include "core/registry/bootstrap.h"
#include "core/statemachine/cstate_machine.h"
#include "core/statemachine/intent_keys.h"
#include "framework/states/state_play.h"
#include "framework/states/state_result.h"
#include "framework/states/state_revive.h"
#include "gameplay/audio/music_manager.h"
#include "gameplay/drops/path_manager.h"
#include "gameplay/drops/rhytmization_manager.h"
#include "gameplay/paddle/miss_shot_cather.h"
#include "gameplay/run/game_state_manager.h"
#include "platform/di/type_name.h"
#include "platform/engine/engine.h"
#include "scenes/scene_names.h"
#include "services/analytics/engagment_analytics.h"

#include <typeinfo>

using namespace Kivomar::Framework;
using Kivomar::HarborSDK::Bootstrap;

// typeid on a reference gives the object's own class, not CState. What follows the last "::" is
// kept, so "A::B::StateX" becomes "StateX"; a name without "::" stays whole.
std::string StateClassName(const CState& state) {
    const std::string name = engine::di::DemangledName(typeid(state));
    const size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

std::string CurrentStateName() {
    auto* machine = Bootstrap::GetService<CStateMachine>();
    CState* current = machine != nullptr ? machine->CurrentState() : nullptr;
    return current != nullptr ? StateClassName(*current) : "none";
}

namespace {

const char* OpName(StateTransition::Op op) {
    switch (op) {
        case StateTransition::Op::Change:
            return "change";
        case StateTransition::Op::Push:
            return "push";
        case StateTransition::Op::Pop:
            return "pop";
    }
    return "";
}

// Real time, apart from the engine's clock, which a headless loop may step at another pace.
double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

// Must happen before the bootstrap scene loads, since that event is where the machine is found.
void FlowRecorder::Awake() {
    engine().scenes().sceneLoaded.Subscribe(
        *this, [this](engine::Scene& scene, engine::LoadSceneMode) { OnSceneLoaded(scene); });
}

void FlowRecorder::OnDestroy() {
    // The run controller must not report to events that are gone.
    if (run_ && run_->controller) run_->controller->analytics = nullptr;
}

const std::vector<std::string>& FlowRecorder::events() const {
    return events_;
}

void FlowRecorder::OnSceneLoaded(engine::Scene& scene) {
    if (scene.name() == scene_names::kBootstrap.name) {
        // Loaded and awake, not yet started: the registry starts the machine at its start.
        if (auto* machine = scene.FindObjectOfType<CStateMachine>(true)) Watch(*machine);
    } else if (scene.name() == scene_names::kGame.name && run_) {
        // Reached only with a LiveRun open: the change to StatePlay has to come before the game
        // scene has loaded, or the run goes unobserved.
        WatchRun(scene);
    }
}

void FlowRecorder::Watch(CStateMachine& machine) {
    machine_ = machine;
    machine.onTransition.Subscribe(*this, [this](const StateTransition& t) { OnTransition(t); });
}

void FlowRecorder::OnTransition(const StateTransition& transition) {
    // The first transition comes at the machine's start-up, once every service exists.
    if (!watchingEvents_) {
        // Set before the lookup, so the service is looked for once, whether it is there or not.
        watchingEvents_ = true;
        if (auto* analytics = Bootstrap::GetService<Kivomar::HarborSDK::EngagmentAnalytics>()) {
            analytics->eventLogged.Subscribe(
                *this, [this](const std::string& name) { events_.push_back(name); });
        }
    }
    transitions_.push_back(
        {OpName(transition.op), StateClassName(transition.state), transition.code});
    lastTransitionFrame_ = time().frameCount;
    if (transition.op == StateTransition::Op::Change) {
        // The old run is closed before a new one is made, as a change from StatePlay to StatePlay
        // does both. It counts as ended only when the new state is StateResult.
        if (run_) FinishRun(dynamic_cast<StateResult*>(&transition.state) != nullptr);
        if (dynamic_cast<StatePlay*>(&transition.state) != nullptr) {
            run_ = std::make_unique<LiveRun>();
            run_->start = std::chrono::steady_clock::now();
        }
        return;
    }
    if (!run_) return;
    // Deaths and continues are counted from the stack: a player who dies, watches the video, dies
    // again and declines has 2 deaths and 1 continue. A pop with another code than
    // CODE_ADS_SUCCESS adds nothing.
    if (transition.op == StateTransition::Op::Push &&
        dynamic_cast<StateRevive*>(&transition.state) != nullptr) {
        ++run_->facts.deaths;
    }
    if (transition.op == StateTransition::Op::Pop &&
        transition.code == ResultCodes::CODE_ADS_SUCCESS &&
        dynamic_cast<StatePlay*>(&transition.state) != nullptr) {
        ++run_->facts.continues;
    }
}

void FlowRecorder::WatchRun(engine::Scene& gameScene) {
    auto* controller = gameScene.FindObjectOfType<GameStateManager>(true);
    auto* driver = gameScene.FindObjectOfType<RhytmizationManager>(true);
    auto* paths = gameScene.FindObjectOfType<PathManager>(true);
    auto* catcher = gameScene.FindObjectOfType<MissShotCather>(true);
    auto* music = gameScene.FindObjectOfType<MusicManager>(true);
    // All five or nothing: without one of them no stats are attached, and LiveReport then gives no
    // report for this run.
    if (!controller || !driver || !paths || !catcher || !music) return;
    // A plain pointer into run_, which FinishRun and OnDestroy set back to null.
    controller->analytics = &run_->events;
    run_->controller = *controller;
    auto& stats = controller->gameObject().CreateChild("RunObserver").AddComponent<RunStats>();
    stats.Watch(*driver, *paths, *catcher, *music);
    run_->stats = stats;
}

std::optional<ReportJson> FlowRecorder::LiveReport() const {
    if (!run_ || !run_->stats) return std::nullopt;
    // The facts are copied, so events and time are filled in for this report only and the live run
    // can be reported again later.
    RunFacts facts = run_->facts;
    facts.events = run_->events.events;
    facts.wallSeconds = SecondsSince(run_->start);
    return RunReport(engine(), *run_->stats, facts);
}

void FlowRecorder::FinishRun(bool ended) {
    // The report needs run_ and its stats, so it is made first; then the controller lets go of the
    // events, and only then is the run destroyed.
    if (std::optional<ReportJson> report = LiveReport()) finishedRuns_.push_back(*report);
    if (run_->controller) run_->controller->analytics = nullptr;
    run_.reset();
    lastRunEnded_ = ended;
}

// Finished runs in the order they were played, then the one under way, which stays open.
std::vector<ReportJson> FlowRecorder::Runs() const {
    std::vector<ReportJson> runs = finishedRuns_;
    if (std::optional<ReportJson> live = LiveReport()) runs.push_back(*live);
    return runs;
}
