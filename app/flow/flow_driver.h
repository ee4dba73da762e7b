#pragma once
// Drives the game through its screens as a player would, one step at a time, on whatever clock
// steps the engine: a headless loop or the window's frames. Every step first waits until the
// screens are settled (no scene load or unload pending, no state change for a moment, the
// current state's scene loaded, no start-up or video under way), then acts: taps a control,
// lets the bot play the run, waits, presses a key, checks the state or the texts shown, or hands
// the screens to a random player for a number of actions (flow_monkey.cpp). The first step that
// does not hold ends the flow with its reason; after the last one the flow waits until the
// screens are settled once more, so that what it set going has come to rest.

#include "app/flow/earned_values.h"
#include "app/flow/flow_steps.h"
#include "app/flow/monkey_choice.h"
#include "app/run/autoplay_bot.h"
#include "platform/engine/component.h"
#include "platform/engine/input.h"
#include "platform/engine/ref.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class FlowRecorder;

// What the bot chooses on the continue screen of a song run.
enum class DeathDecision { Decline, Continue };

class FlowDriver : public engine::Component {
  public:
    static constexpr int kQuietFrames = 3;
    static constexpr double kQuietSeconds = 0.2;  // covers one-frame hand-overs and the
                                                  // video's availability notice (0.1 s)
    static constexpr double kSettleLimit = 60;    // seconds before a step gives up waiting

    struct Failure {
        int exitCode;  // app/exit_codes.h
        std::string message;
    };

    engine::Ref<FlowRecorder> recorder;
    std::uint64_t seed = 1;  // the bot's
    // How a key goes down (true) and up: by default into the engine's input.
    std::function<void(engine::KeyCode, bool down)> pressKey;
    std::function<void()> finished;  // called once, when the flow has ended

    // Runs the steps in order.
    void RunSteps(std::vector<FlowStep> steps);
    // Plays the run under way to its end: the bot plays each life, and on the continue screen
    // chooses `decision`.
    void RunSong(AutoplayMode mode, DeathDecision decision);

    bool done() const { return done_; }
    const std::optional<Failure>& failure() const { return failure_; }
    bool settled() const;

    void Update() override;

  private:
    engine::Routine Steps(std::vector<FlowStep> steps);
    engine::Routine Song(AutoplayMode mode, DeathDecision decision);
    engine::Routine Step(const FlowStep& step);
    engine::Routine Settle();
    engine::Routine Tap(std::string name);
    engine::Routine TapAt(engine::Vector2 point);
    // Until the run dies or ends, or for at most `seconds` (0: no limit but the song's).
    engine::Routine Play(AutoplayMode mode, double seconds = 0);
    engine::Routine Key(engine::KeyCode key);
    engine::Routine Drag(double pixels);
    engine::Routine DragFrom(engine::Vector2 start, double pixels);
    engine::Routine TapWhenShown(std::string name);
    void Expect(const std::string& state);
    // A text holding `part` is shown, or (`shown` false) none is.
    void ExpectText(const std::string& part, bool shown);

    // The random player (flow_monkey.cpp).
    struct MonkeyLook;
    engine::Routine Monkey(int actions);
    engine::Routine MonkeyAct(const MonkeyAction& action, const MonkeyLook& look);
    MonkeyLook LookAtScreens() const;
    bool RunPlayable() const;
    bool EscapePauses() const;
    void WatchEarned();
    void FailMonkey(const std::string& what);
    std::string LastMonkeyActions() const;

    bool SettledNow() const;
    std::string Unsettled() const;
    std::string RunError() const;
    double PlayLimit() const;
    void Fail(int exitCode, std::string message);
    void Finish();

    int quietFrames_ = 0;
    double quietSince_ = 0;
    size_t seenTransitions_ = 0;
    bool done_ = false;
    std::optional<Failure> failure_;

    // While the random player plays: what was earned at the last look, the gold prices of the
    // skins, its last actions (as flow steps) and how many it has done.
    std::optional<EarnedValues> earned_;
    GoldPrices goldPrices_;
    std::deque<std::string> monkeyActions_;
    int monkeyActionsDone_ = 0;
    int monkeyActionsAsked_ = 0;
};
