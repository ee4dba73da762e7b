/*
 * Carries out a flow as nested coroutines on the engine's frames. RunSteps and RunSong each start
 * one coroutine, which waits in Settle, sends input or seats a bot in the run, and looks at what
 * came of it. Update runs beside them and counts quiet frames, and Settle waits on that count.
 * Errors travel through failure_: an inner routine sets it and returns, and the outer ones test it
 * after their awaits, add where it happened and end through Finish. A new step therefore has to
 * test failure_ after a wait before it acts.
 */
#include "app/flow/flow_driver.h"

#include "app/exit_codes.h"
#include "app/flow/flow_recorder.h"
#include "app/flow/screen_controls.h"
#include "core/registry/bootstrap.h"
#include "core/statemachine/cstate_machine.h"
#include "framework/states/state_ads.h"
#include "framework/states/state_init.h"
#include "framework/states/state_play.h"
#include "framework/states/state_revive.h"
#include "gameplay/audio/music_manager.h"
#include "gameplay/drops/content_reader.h"
#include "gameplay/run/game_state_manager.h"
#include "gameplay/run/kivo_game_framework_listener.h"
#include "ownsongs/import/song_importer.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/sdk/ad_network.h"

#include <algorithm>

using namespace Kivomar::Framework;

namespace {

constexpr double kChoiceLimit = 30;     // seconds the continue screen may take to offer a choice
constexpr double kExtraPlayTime = 120;  // beyond three times the song's length

// Looked up at each call; null both while no machine is registered and while the machine has no
// state. A dynamic_cast of the result is fine without a test, a direct use is not.
CState* Current() {
    auto* machine = Kivomar::HarborSDK::Bootstrap::GetService<CStateMachine>();
    return machine != nullptr ? machine->CurrentState() : nullptr;
}

}  // namespace

void FlowDriver::RunSteps(std::vector<FlowStep> steps) {
    StartCoroutine(Steps(std::move(steps)));
}

void FlowDriver::RunSong(AutoplayMode mode, DeathDecision decision) {
    StartCoroutine(Song(mode, decision));
}

void FlowDriver::Update() {
    // earned_ holds a value only while Monkey runs, so the other steps are not watched for losses.
    // A loss sets failure_ from here, in the middle of whatever routine is waiting.
    if (earned_) WatchEarned();
    const size_t transitions = recorder ? recorder->transitions().size() : 0;
    // A transition since the last update breaks the quiet even when the screens look settled again
    // by now, which catches a state that came and went in between.
    const bool quiet = transitions == seenTransitions_ && SettledNow();
    seenTransitions_ = transitions;
    if (!quiet) {
        quietFrames_ = 0;
        return;
    }
    // The time is taken on the first quiet frame only. With frames of 0.25 s the 0.2 s have passed
    // by the second quiet frame, but settled() still waits for the third; at 60 frames a second
    // the count is met first and the time decides.
    if (quietFrames_++ == 0) quietSince_ = time().unscaledTime;
}

bool FlowDriver::settled() const {
    return quietFrames_ >= kQuietFrames && time().unscaledTime - quietSince_ >= kQuietSeconds;
}

bool FlowDriver::SettledNow() const {
    return Unsettled().empty();
}

// Why the screens are not settled now; empty when they are.
std::string FlowDriver::Unsettled() const {
    // The first reason that holds is returned, and a Settle that gives up puts it into its
    // message.
    CState* current = Current();
    if (current == nullptr) return "no state is current yet";
    if (engine().scenes().HasPendingRequests()) return "a scene load or unload is pending";
    if (dynamic_cast<StateInit*>(current) != nullptr) return "the start-up is under way";
    if (dynamic_cast<StateAds*>(current) != nullptr || engine::sdk::AdNetwork::IsShowing())
        return "a video is under way";
    if (engine::sdk::AdNetwork::IsLoading()) return "a rewarded video is loading";
    if (auto* importer = engine().FindObjectOfType<SongImporter>(); importer && importer->busy())
        return "an own song is being imported";
    auto* sceneState = dynamic_cast<SceneBaseState*>(current);
    // A state without a scene name has no scene to wait for and passes.
    if (sceneState != nullptr && !sceneState->m_sceneName.empty() &&
        sceneState->LoadedScene() == nullptr) {
        return "the scene \"" + sceneState->m_sceneName + "\" has not loaded";
    }
    return {};
}

void FlowDriver::Fail(int exitCode, std::string message) {
    // The first failure stands and later calls change nothing, so callers need not check for an
    // earlier one before they report.
    if (!failure_) failure_ = Failure{exitCode, std::move(message)};
}

void FlowDriver::Finish() {
    // Set before the callback, so that code run by finished already sees done() as true.
    done_ = true;
    if (finished) finished();
}

// The list is taken by value so that the coroutine owns it: Step keeps a reference to an element
// across its waits. An empty list still settles once and finishes.
engine::Routine FlowDriver::Steps(std::vector<FlowStep> steps) {
    for (size_t i = 0; i < steps.size() && !failure_; ++i) {
        co_await Step(steps[i]);
        // The inner routines do not know their place in the flow, so it is added here, counted
        // from 1: a failure in steps[1] starts with "step 2" and the step's text.
        if (failure_) {
            failure_->message =
                "step " + std::to_string(i + 1) + " (" + steps[i].text + "): " + failure_->message;
        }
    }
    // What the last step set going (a video, a run's start) finishes before the flow ends, so
    // the report ends on settled screens.
    if (!failure_) {
        co_await Settle();
        if (failure_) failure_->message = "after the last step: " + failure_->message;
    }
    Finish();
}

engine::Routine FlowDriver::Step(const FlowStep& step) {
    co_await Settle();
    if (failure_) co_return;
    switch (step.kind) {
        case FlowStep::Kind::Tap:
            co_await Tap(step.name);
            break;
        case FlowStep::Kind::Drag:
            co_await Drag(step.pixels);
            break;
        case FlowStep::Kind::Play:
            co_await Play(step.mode);
            break;
        case FlowStep::Kind::Wait:
            co_await engine::WaitForSecondsRealtime{static_cast<float>(step.seconds)};
            break;
        case FlowStep::Kind::Key:
            co_await Key(step.key);
            break;
        case FlowStep::Kind::Expect:
            Expect(step.name);
            break;
        case FlowStep::Kind::See:
        case FlowStep::Kind::Unseen:
            ExpectText(step.name, step.kind == FlowStep::Kind::See);
            break;
        case FlowStep::Kind::Monkey:
            co_await Monkey(step.actions);
            break;
    }
}

engine::Routine FlowDriver::Song(AutoplayMode mode, DeathDecision decision) {
    const char* choice = decision == DeathDecision::Continue ? "continue" : "decline";
    // Each life: play it; at the continue screen choose; a watched video goes on to the next.
    co_await Settle();
    while (!failure_) {
        co_await Play(mode);
        if (!failure_) co_await Settle();
        // A settled state other than StateRevive offers no choice, so the run is over.
        if (failure_ || dynamic_cast<StateRevive*>(Current()) == nullptr) break;
        co_await TapWhenShown(choice);
        if (!failure_) co_await Settle();
        // Being back in StatePlay means that the run goes on with another life; a declined choice
        // leads elsewhere and ends the loop.
        if (dynamic_cast<StatePlay*>(Current()) == nullptr) break;
    }
    if (failure_) failure_->message = "the song run: " + failure_->message;
    Finish();
}

engine::Routine FlowDriver::Settle() {
    const double giveUp = time().unscaledTime + kSettleLimit;
    // Named: GCC 12 destroys a temporary awaitable's members twice.
    const engine::WaitUntil settledOrLate{
        [this, giveUp] { return settled() || time().unscaledTime > giveUp || failure_; }};
    co_await settledOrLate;
    if (failure_) co_return;  // found while waiting
    // The wait also ends at the deadline, so the screens are asked again; if they settled just
    // then, the step goes on.
    if (!settled()) {
        Fail(exit_code::kFlowExpectationFailed,
             "the screens did not settle within " + std::to_string(int(kSettleLimit)) +
                 " s (state " + CurrentStateName() + ": " + Unsettled() + ")");
    }
}

engine::Routine FlowDriver::Tap(std::string name) {
    // The lookup and the failure message share one list, so the message names exactly the controls
    // that were searched.
    const std::vector<ScreenControl> controls = VisibleControls(engine());
    const ScreenControl* control = FindControl(controls, name);
    if (control == nullptr) {
        Fail(exit_code::kFlowExpectationFailed, "no control named or showing \"" + name +
                                                    "\" on the screens of " + CurrentStateName() +
                                                    "; there are: " + DescribeControls(controls));
        co_return;
    }
    co_await TapAt(control->tapPoint);
}

// Press and release fall in different frames, and the last wait lets one more frame pass before
// the caller looks at the result.
engine::Routine FlowDriver::TapAt(engine::Vector2 point) {
    engine().input().Push({engine::InputEvent::Type::PointerDown, 0, point});
    co_await engine::NextFrame{};
    engine().input().Push({engine::InputEvent::Type::PointerUp, 0, point});
    co_await engine::NextFrame{};
}

// Running out of time is no error here: Tap looks again and fails with the list of what is shown.
// The lambda may hold name by reference because the parameter lives as long as this coroutine.
engine::Routine FlowDriver::TapWhenShown(std::string name) {
    // The continue screen reveals its decline choice only when its countdown has run out.
    const double giveUp = time().unscaledTime + kChoiceLimit;
    const engine::WaitUntil shownOrLate{[this, &name, giveUp] {
        return FindControl(VisibleControls(engine()), name) != nullptr ||
               time().unscaledTime > giveUp;
    }};
    co_await shownOrLate;
    co_await Tap(name);
}

// Empty while nothing has gone wrong. Play asks for it during its wait, so a run that could not be
// prepared or loaded ends the wait at once instead of at the time limit.
std::string FlowDriver::RunError() const {
    if (auto* listener = engine().FindObjectOfType<KivoGameFrameworkListener>(true);
        listener != nullptr && !listener->preparationError.empty()) {
        return listener->preparationError;
    }
    if (auto* reader = engine().FindObjectOfType<ContentReader>(true);
        reader != nullptr && !reader->loadError.empty()) {
        return reader->loadError;
    }
    return {};
}

// A song of 60 s gives 3 * 60 + 120 = 300 s; without a music manager the limit is 120 s.
double FlowDriver::PlayLimit() const {
    auto* music = engine().FindObjectOfType<MusicManager>(true);
    return 3.0 * (music != nullptr ? music->GetSongLength() : 0) + kExtraPlayTime;
}

engine::Routine FlowDriver::Play(AutoplayMode mode, double seconds) {
    auto* play = dynamic_cast<StatePlay*>(Current());
    auto* controller = engine().FindObjectOfType<GameStateManager>(true);
    if (play == nullptr || play->game() == nullptr || controller == nullptr) {
        Fail(exit_code::kFlowExpectationFailed,
             "no song run is under way (the state is " + CurrentStateName() + ")");
        co_return;
    }
    // A player for this run: it plays until it is taken away.
    engine::Ref<AutoplayBot> bot = SeatAutoplayBot(
        controller->gameObject().CreateChild("AutoplayBot"), *controller, mode, seed);
    // A death or the song's end brings a transition, so a larger count later means that the run
    // has left play, whichever state came next.
    const size_t before = recorder->transitions().size();
    const double start = time().unscaledTime;
    const double giveUp = start + PlayLimit();
    const engine::WaitUntil leftOrLate{[this, before, giveUp, start, seconds] {
        const double now = time().unscaledTime;
        return recorder->transitions().size() > before || !RunError().empty() || now > giveUp ||
               (seconds > 0 && now >= start + seconds) || failure_;
    }};
    co_await leftOrLate;
    // The bot sits on a child of the controller's object, so its reference is tested before it is
    // used. Taking it away matters most after a cut play, where the run goes on without it.
    if (bot) engine().Destroy(bot->gameObject());
    if (failure_) co_return;  // found while the run played
    // A run error goes before the time limit as the reason. Without a transition only an uncut
    // play (seconds 0) fails; one cut after 5 s has done what was asked and leaves the run under
    // way.
    if (const std::string error = RunError(); !error.empty()) {
        Fail(exit_code::kRunFailed, "the run cannot be played: " + error);
    } else if (recorder->transitions().size() == before && seconds == 0) {
        Fail(exit_code::kFlowExpectationFailed,
             "the run neither died nor ended within " + std::to_string(int(PlayLimit())) + " s");
    }
}

engine::Routine FlowDriver::Key(engine::KeyCode key) {
    // Copied into the coroutine, so the press and the release go through the same function even if
    // pressKey is replaced between the two frames.
    auto press = pressKey ? pressKey : [this](engine::KeyCode k, bool down) {
        using Type = engine::InputEvent::Type;
        engine().input().Push({down ? Type::KeyDown : Type::KeyUp, 0, {0, 0}, k});
    };
    press(key, true);
    co_await engine::NextFrame{};
    press(key, false);
    co_await engine::NextFrame{};
}

// A finger's drag from the middle; one longer than the screen starts nearer the edge it moves
// away from.
engine::Routine FlowDriver::Drag(double pixels) {
    const engine::Screen& screen = engine().screen();
    const float height = static_cast<float>(screen.height);
    // The drag is centred where it fits: on a height of 800, 300 pixels run from 250 to 550. For
    // 1000 pixels the start would be -100 and is held at 0; for -1000 it would be 900 and is held
    // at 800. Only the start is held, so such a drag ends outside the screen.
    const float startY = std::clamp(height / 2 - static_cast<float>(pixels) / 2, 0.0f, height);
    co_await DragFrom({static_cast<float>(screen.width) / 2, startY}, pixels);
}

// Pressed at `start`, moved in even steps over kDragFrames frames, released where it ends.
engine::Routine FlowDriver::DragFrom(engine::Vector2 start, double pixels) {
    constexpr int kDragFrames = 12;  // a fifth of a second at 60 frames
    using Type = engine::InputEvent::Type;
    const float dy = static_cast<float>(pixels);
    engine().input().Push({Type::PointerDown, 0, start});
    co_await engine::NextFrame{};
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        // Reckoned from the start each time, so rounding does not add up: 300 pixels move 25 a
        // frame, and the twelfth move lands where the release follows.
        const float y = start.y + dy * static_cast<float>(frame) / kDragFrames;
        engine().input().Push({Type::PointerMove, 0, {start.x, y}});
        co_await engine::NextFrame{};
    }
    engine().input().Push({Type::PointerUp, 0, {start.x, start.y + dy}});
    co_await engine::NextFrame{};
}

void FlowDriver::Expect(const std::string& state) {
    const std::string current = CurrentStateName();
    // The state's class name without its namespace is compared, in any case of letters.
    if (!SameInAnyCase(current, state)) {
        Fail(exit_code::kFlowExpectationFailed, "the state is " + current + ", not " + state);
    }
}

void FlowDriver::ExpectText(const std::string& part, bool shown) {
    const std::vector<std::string> texts = ShownTexts(engine());
    const auto found = std::find_if(texts.begin(), texts.end(), [&part](const std::string& text) {
        return ContainsInAnyCase(text, part);
    });
    // A missing text is reported with all texts shown, an unwanted one with the first text that
    // holds it.
    if (shown && found == texts.end()) {
        std::string list;
        for (const std::string& text : texts)
            list += (list.empty() ? "\"" : ", \"") + text + "\"";
        Fail(exit_code::kFlowExpectationFailed,
             "no text on the screens of " + CurrentStateName() + " holds \"" + part +
                 "\"; they show: " + (list.empty() ? "none" : list));
    } else if (!shown && found != texts.end()) {
        Fail(exit_code::kFlowExpectationFailed,
             "the screens of " + CurrentStateName() + " show \"" + *found + "\"");
    }
}
