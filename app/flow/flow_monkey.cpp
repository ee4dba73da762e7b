// The flow's random player: `monkey:N` does N actions drawn with the seed among what the settled
// screens offer, lets the sloppy bot play the runs that start, and fails when the screens leave
// the player stuck or when something the player earned is lost.

#include "app/exit_codes.h"
#include "app/flow/flow_driver.h"
#include "app/flow/flow_recorder.h"
#include "app/flow/screen_controls.h"
#include "app/flow/stuck_clock.h"
#include "core/registry/bootstrap.h"
#include "core/statemachine/cstate_machine.h"
#include "framework/states/state_play.h"
#include "gameplay/run/game_state_manager.h"
#include "gameplay/run/run_pause.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "scenes/skins/paddle_skins.h"

#include <cstdio>

using namespace Kivomar::Framework;

namespace {

constexpr size_t kActionsNamed = 12;     // the last actions a failure names
constexpr double kStuckLookEvery = 0.5;  // seconds between looks at screens with no way on

// "tap:Orbix", "play:sloppy:0.2" and the like: each action as the flow step that does it (a play
// cut short with its seconds).
std::string StepText(const MonkeyAction& action, const std::vector<ScreenControl>& controls) {
    // action.index points into controls, so this must be the list that the choice was drawn from.
    // A tap is named by the control's first text, else by its object's name.
    switch (action.kind) {
        case MonkeyAction::Kind::Tap: {
            const ScreenControl& control = controls[action.index];
            if (!control.texts.empty()) return "tap:" + control.texts.front();
            return "tap:" + (control.object ? control.object->name() : std::string("?"));
        }
        case MonkeyAction::Kind::Drag:
            return "drag:" + std::to_string(static_cast<int>(action.pixels));
        case MonkeyAction::Kind::Escape:
            return "key:Escape";
        case MonkeyAction::Kind::Play: {
            char share[16];
            // %g drops trailing zeros, so a share of 0.5 reads "0.5" where std::to_string would
            // give "0.500000".
            std::snprintf(share, sizeof share, "%g", static_cast<double>(action.passShare));
            std::string play = std::string("play:sloppy:") + share;
            if (action.seconds == 0) return play;
            // The seconds lose their fraction here: 12.7 is named as "(12 s)", though Play gets
            // the full value.
            return play + " (" + std::to_string(static_cast<int>(action.seconds)) + " s)";
        }
    }
    return "?";
}

// Only skins of the gold category are listed, since EarnedLosses needs these prices to tell a
// purchase from lost gold.
GoldPrices GoldPricesOf(engine::Engine& engine) {
    GoldPrices prices;
    for (const SkinInfo& skin : paddle_skins::Skins(engine)->skins) {
        if (skin.GetSkinCategory() == SkinCategory::Gold)
            prices[skin.GetSkinName()] = skin.GetSkinCost();
    }
    return prices;
}

}  // namespace

// One look at the screens. The offer carries only the sizes of the two lists, and the index of a
// chosen action is used on these same lists, so the three must be made together and stay together
// until the action is done.
struct FlowDriver::MonkeyLook {
    std::vector<ScreenControl> controls;
    std::vector<engine::Vector2> dragPlaces;
    MonkeyOffer offer;
};

// Asks for what Play itself demands, a StatePlay with a game and a GameStateManager, so that a
// drawn play does not fail for want of a run. It also refuses a paused run; a missing RunPause
// counts as not paused.
bool FlowDriver::RunPlayable() const {
    auto* machine = Kivomar::HarborSDK::Bootstrap::GetService<CStateMachine>();
    auto* play = machine ? dynamic_cast<StatePlay*>(machine->CurrentState()) : nullptr;
    if (play == nullptr || play->game() == nullptr ||
        engine().FindObjectOfType<GameStateManager>(true) == nullptr) {
        return false;
    }
    const auto* pause = engine().FindObjectOfType<RunPause>();
    return pause == nullptr || !pause->paused();
}

// Where the run's pause takes Esc; elsewhere a window would close on it.
bool FlowDriver::EscapePauses() const {
    const auto* pause = engine().FindObjectOfType<RunPause>();
    return pause != nullptr && (pause->paused() || pause->CanPause());
}

FlowDriver::MonkeyLook FlowDriver::LookAtScreens() const {
    MonkeyLook look;
    look.controls = VisibleControls(engine());
    look.dragPlaces = DragPlaces(engine());
    look.offer = {look.controls.size(), look.dragPlaces.size(), RunPlayable(), EscapePauses()};
    return look;
}

engine::Routine FlowDriver::Monkey(int actions) {
    MonkeyChooser chooser(seed);
    StuckClock stuck;
    goldPrices_ = GoldPricesOf(engine());
    // From here until the reset below, Update compares the earned values at each frame, also while
    // an action is waiting.
    earned_ = EarnedValues::Read();
    monkeyActions_.clear();
    monkeyActionsDone_ = 0;
    monkeyActionsAsked_ = actions;
    size_t transitions = recorder->transitions().size();
    while (monkeyActionsDone_ < actions && !failure_) {
        co_await Settle();
        if (failure_) break;
        // A transition since the last look restarts the clock, so a new screen gets the full time
        // to offer something.
        if (recorder->transitions().size() != transitions) {
            transitions = recorder->transitions().size();
            stuck.Restart();
        }
        const MonkeyLook look = LookAtScreens();
        // Chosen before the clock is asked, because the clock has to know whether this look
        // offered an action.
        const std::optional<MonkeyAction> action = chooser.Choose(look.offer);
        if (stuck.Stuck(time().unscaledTime, action.has_value())) {
            FailMonkey("the screens have offered no control for " +
                       std::to_string(int(StuckClock::kLimit)) + " s");
            break;
        }
        if (!action) {
            // A look without an action is not counted in monkeyActionsDone_; the loop goes on
            // until something is offered or the stuck clock runs out.
            co_await engine::WaitForSecondsRealtime{static_cast<float>(kStuckLookEvery)};
            continue;
        }
        // Named and counted before it is done, so a failure during the fifth of 20 actions reads
        // "action 5 of 20" and has that action last in its list.
        monkeyActions_.push_back(StepText(*action, look.controls));
        if (monkeyActions_.size() > kActionsNamed) monkeyActions_.pop_front();
        ++monkeyActionsDone_;
        co_await MonkeyAct(*action, look);
    }
    // What the last action set going settles and is looked at once more.
    if (!failure_) co_await Settle();
    // Done even after a failure: Fail keeps the first one, so a loss found now cannot replace it.
    if (earned_) WatchEarned();
    earned_.reset();
    // FailMonkey's messages already start with "action "; those of Settle or Play do not and get
    // the same frame here. Steps then puts its own in front, giving "step 1 (...): action 5 of 20:
    // ...".
    if (failure_ && !failure_->message.starts_with("action ")) {
        failure_->message = "action " + std::to_string(monkeyActionsDone_) + " of " +
                            std::to_string(actions) + ": " + failure_->message +
                            "; the last actions: " + LastMonkeyActions();
    }
}

std::string FlowDriver::LastMonkeyActions() const {
    std::string last;
    for (const std::string& step : monkeyActions_)
        last += (last.empty() ? "" : ",") + step;
    return last.empty() ? "none" : last;
}

// Monkey does not wait between the look and this call, so the tap points and drag places are those
// of the screens it chose from.
engine::Routine FlowDriver::MonkeyAct(const MonkeyAction& action, const MonkeyLook& look) {
    switch (action.kind) {
        case MonkeyAction::Kind::Tap:
            co_await TapAt(look.controls[action.index].tapPoint);
            break;
        case MonkeyAction::Kind::Drag:
            co_await DragFrom(look.dragPlaces[action.index], action.pixels);
            break;
        case MonkeyAction::Kind::Escape:
            co_await Key(engine::KeyCode::Escape);
            break;
        case MonkeyAction::Kind::Play:
            // With seconds above 0 the run is left under way without a bot, and the next action
            // may drag, pause or play on.
            co_await Play(AutoplayMode{AutoplayMode::Kind::Sloppy, action.passShare},
                          action.seconds);
            break;
    }
}

void FlowDriver::WatchEarned() {
    EarnedValues now = EarnedValues::Read();
    const std::vector<std::string> losses = EarnedLosses(*earned_, now, goldPrices_);
    // Replaced whether or not something was lost, so each look is compared with the one before:
    // stars that fell from 2 to 1 are reported once, and the next look compares 1 with 1. Both
    // callers make sure that earned_ holds a value.
    earned_ = std::move(now);
    if (losses.empty()) return;
    std::string what;
    for (const std::string& loss : losses)
        what += (what.empty() ? "" : "; ") + loss;
    FailMonkey(what);
}

// Monkey recognises these messages by their opening "action ", so a change of that word has to be
// made there too.
void FlowDriver::FailMonkey(const std::string& what) {
    Fail(exit_code::kFlowExpectationFailed,
         "action " + std::to_string(monkeyActionsDone_) + " of " +
             std::to_string(monkeyActionsAsked_) + ": " + what + " on " + CurrentStateName() +
             " (controls: " + DescribeControls(VisibleControls(engine())) +
             "); the last actions: " + LastMonkeyActions());
}
