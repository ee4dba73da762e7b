#pragma once
// Drives the game through its screens as a player would, one step at a time, on whatever clock
// steps the engine: a headless loop or the window's frames. Every step first waits until the
// screens are settled (no scene load or unload pending, no state change for a moment, the
// current state's scene loaded, no start-up or video under way), then acts: taps a control,
// lets the bot play the run, waits, presses a key or checks the state or the texts shown. The first
// step that does not hold ends the flow with its reason; after the last one the flow waits until
// the screens are settled once more, so that what it set going has come to rest.

#include "app/flow/flow_steps.h"
#include "app/run/autoplay_bot.h"
#include "platform/engine/component.h"
#include "platform/engine/input.h"
#include "platform/engine/ref.h"

#include <cstdint>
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
    engine::Routine Play(AutoplayMode mode);
    engine::Routine Key(engine::KeyCode key);
    engine::Routine Drag(double pixels);
    engine::Routine TapWhenShown(std::string name);
    void Expect(const std::string& state);
    // A text holding `part` is shown, or (`shown` false) none is.
    void ExpectText(const std::string& part, bool shown);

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
};
