/*
 * Drives an engine by hand through Step, RunFor and RunFrames, and checks the order in which
 * callbacks, hooks and coroutines run and the clocks they see. Small components record what
 * FixedUpdate reads, and the test compares the records once the frames are done. Each test builds
 * its own engine, so game time, real time and the input queue start afresh. The numbers rest on
 * fixed steps of 0.02 s and a frame limit of a third of a second of game time.
 */
#include "platform/engine/engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// Shared by the Recorder callbacks and the hooks, so their relative order shows in one list. It
// outlives a test, which is why its user clears it first.
std::vector<std::string> journal;

class Recorder : public Component {
  public:
    void Awake() override { journal.push_back("Awake"); }
    void OnEnable() override { journal.push_back("OnEnable"); }
    void Start() override { journal.push_back("Start"); }
    void FixedUpdate() override { journal.push_back("FixedUpdate"); }
    void Update() override { journal.push_back("Update"); }
    void LateUpdate() override { journal.push_back("LateUpdate"); }
    void OnDisable() override { journal.push_back("OnDisable"); }
    void OnDestroy() override { journal.push_back("OnDestroy"); }
};

TEST(Frame, CallbacksAndPhasesRunInTheWrittenOrder) {
    journal.clear();
    Engine engine;
    for (auto phase :
         {FramePhase::FrameStart, FramePhase::Input, FramePhase::StepStart, FramePhase::FixedStep,
          FramePhase::AfterUpdate, FramePhase::Tweens, FramePhase::Animation, FramePhase::Render}) {
        // The label is the phase's numeric value, so the expected list also depends on the order
        // of the FramePhase enumerators.
        engine.AddHook(phase, [phase] { journal.push_back("hook" + std::to_string(int(phase))); });
    }
    GameObject& object = engine.CreateGameObject("recorder");
    Recorder& recorder = object.AddComponent<Recorder>();
    // A delay of 0 does not run the call on the spot: it comes in the next frame, right after
    // Update.
    recorder.Invoke("call", 0, [] { journal.push_back("Invoke"); });
    engine.Step(0.02);
    engine.Destroy(object);
    // A frame of zero length has no fixed step, so hook2, FixedUpdate and hook3 are missing from
    // its part of the list. The destroyed object still gets Update and LateUpdate in it.
    engine.Step(0.0);

    // OnDisable and OnDestroy are deferred to the end of the frame.
    const std::vector<std::string> expected = {
        "Awake",  "OnEnable",                            // on AddComponent
        "hook0",  "hook1",                               // frame start, input
        "hook2",  "Start",      "FixedUpdate", "hook3",  // one fixed step
        "Update", "Invoke",     "hook4",       "hook5",     "hook6",    "LateUpdate",
        "hook7",  "hook0",      "hook1",       "Update",    "hook4",    "hook5",
        "hook6",  "LateUpdate", "hook7",       "OnDisable", "OnDestroy"};
    EXPECT_EQ(journal, expected);
}

class Counter : public Component {
  public:
    int fixedSteps = 0;
    void FixedUpdate() override { ++fixedSteps; }
};

TEST(Frame, TimeScaleZeroStopsFixedStepsAndScaledWaitsButNotRealTimeWaits) {
    Engine engine;
    Counter& counter = engine.CreateGameObject("c").AddComponent<Counter>();
    bool scaledDone = false, realDone = false;
    // The lambda needs a name that lives on: a coroutine reaches captures through the lambda
    // object, which must still exist when the wait ends and the body resumes.
    auto scaled = [&]() -> Routine {
        co_await WaitForSeconds{0.5f};
        scaledDone = true;
    };
    auto real = [&]() -> Routine {
        co_await WaitForSecondsRealtime{0.5f};
        realDone = true;
    };
    counter.StartCoroutine(scaled());
    counter.StartCoroutine(real());

    engine.SetTimeScale(0);
    // One second of real time passes while game time stands still, enough for the real-time wait
    // of 0.5 s and nothing for the scaled one.
    engine.RunFor(1.0);
    EXPECT_EQ(counter.fixedSteps, 0);
    EXPECT_FALSE(scaledDone);
    EXPECT_TRUE(realDone);
    EXPECT_DOUBLE_EQ(engine.time().time, 0.0);

    engine.SetTimeScale(1);
    engine.RunFor(1.0);
    EXPECT_TRUE(scaledDone);
    EXPECT_EQ(counter.fixedSteps, 50);  // 1 s of 0.02 s steps
}

TEST(Frame, TimeScaleZeroSetInAFixedStepEndsThatFramesSteps) {
    struct Pauser : Component {
        int fixedSteps = 0;
        void FixedUpdate() override {
            ++fixedSteps;
            engine().SetTimeScale(0);
        }
    };
    Engine engine;
    Pauser& pauser = engine.CreateGameObject("p").AddComponent<Pauser>();
    // 0.1 s holds five steps of 0.02 s. The first sets the scale to 0, and the other four are
    // dropped.
    engine.Step(0.1);  // five steps' worth
    EXPECT_EQ(pauser.fixedSteps, 1);
    // The dropped steps are not made up in later frames either.
    engine.RunFrames(3);
    EXPECT_EQ(pauser.fixedSteps, 1);
}

TEST(Frame, FixedStepsSeeTheTimeTheirFrameEndsAt) {
    struct Watcher : Component {
        std::vector<double> stepTimes, frameTimes;
        void FixedUpdate() override {
            stepTimes.push_back(time().time);
            frameTimes.push_back(time().frameTime);
            if (stepTimes.size() == 3) engine().SetTimeScale(0);  // as a death does
        }
    };
    Engine engine;
    Watcher& watcher = engine.CreateGameObject("w").AddComponent<Watcher>();
    // The first frame runs the steps at 0.02 and 0.04 and leaves 0.01 over. The second starts with
    // the step at 0.06, which sets the scale to 0, so those at 0.08 and 0.10 do not run.
    engine.Step(0.05);
    engine.Step(0.05);
    EXPECT_EQ(watcher.stepTimes.size(), 3u);
    EXPECT_NEAR(watcher.stepTimes[2], 0.06, 1e-6);
    for (size_t i = 0; i < 2; ++i)
        EXPECT_NEAR(watcher.frameTimes[i], 0.05, 1e-6) << "step " << i;
    EXPECT_NEAR(watcher.frameTimes[2], 0.1, 1e-6) << "the scale the frame began with decides";
    // Pausing inside a step does not shorten the frame under way: game time still reaches the
    // announced 0.1.
    EXPECT_DOUBLE_EQ(engine.time().time, engine.time().frameTime);
    EXPECT_NEAR(engine.time().time, 0.1, 1e-6);
}

// A frame's steps replay the real time it covered: each reads the pointer where it was at the
// step's own moment, while the frame ends with it where it is now.
TEST(Frame, EachFixedStepReadsThePointerAtItsOwnMoment) {
    struct Reader : Component {
        std::vector<double> moments;
        std::vector<float> xs;
        void FixedUpdate() override {
            moments.push_back(time().inputTime);
            xs.push_back(engine().input().PointerPositionAt(0, time().inputTime).x);
        }
    };
    Engine engine;
    Reader& reader = engine.CreateGameObject("r").AddComponent<Reader>();
    for (auto [at, x] : {std::pair{0.01, 1.0f}, {0.045, 2.0f}, {0.09, 3.0f}, {0.15, 4.0f}}) {
        InputEvent move{InputEvent::Type::PointerMove};
        move.position = {x, 0};
        move.time = at;
        engine.input().Push(move);
    }
    engine.Step(0.1);
    ASSERT_EQ(reader.moments.size(), 5u);
    // The steps fall at 0.02, 0.04, 0.06, 0.08 and 0.10. Each takes the latest move at or before
    // it: the one at 0.01 serves the first two, 0.045 the next two and 0.09 the last.
    const float expected[] = {1, 1, 2, 2, 3};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_NEAR(reader.moments[i], 0.02 * static_cast<double>(i + 1), 1e-6) << "step " << i;
        EXPECT_EQ(reader.xs[i], expected[i]) << "step " << i;
    }
    EXPECT_EQ(engine.input().mousePosition().x, 3) << "the move stamped later waits its frame";
    EXPECT_DOUBLE_EQ(engine.time().inputTime, engine.time().unscaledTime);
    engine.Step(0.1);
    EXPECT_EQ(engine.input().mousePosition().x, 4);
    // The second frame's steps start at index 5 with 0.12, so index 6 is 0.14 and index 7 is 0.16,
    // the first past the move.
    EXPECT_EQ(reader.xs[6], 3) << "0.14: before the move at 0.15";
    EXPECT_EQ(reader.xs[7], 4);
}

// Past the maximum delta a frame covers more real time than game time: its steps spread over
// the real span, so each still reads the input of its share of the frame.
TEST(Frame, StepsOfAnOverlongFrameSpreadOverItsRealSpan) {
    struct Reader : Component {
        std::vector<double> moments;
        void FixedUpdate() override { moments.push_back(time().inputTime); }
    };
    Engine engine;
    Reader& reader = engine.CreateGameObject("r").AddComponent<Reader>();
    engine.Step(2.0);
    ASSERT_EQ(reader.moments.size(), 16u);
    // The 2 s of real time are six times the third of a second of game time, so each 0.02 s step
    // covers 0.12 s of input: the first reads at 0.12 and the sixteenth at 1.92.
    EXPECT_NEAR(reader.moments.front(), 2.0 * 0.02 / (1.0 / 3.0), 1e-4);
    EXPECT_NEAR(reader.moments.back(), 2.0 * 0.32 / (1.0 / 3.0), 1e-4);
}

TEST(Frame, LongFrameAddsAtMostTheMaximumDelta) {
    Engine engine;
    Counter& counter = engine.CreateGameObject("c").AddComponent<Counter>();
    engine.Step(2.0);
    EXPECT_NEAR(engine.time().time, 1.0 / 3.0, 1e-6);
    // A third of a second holds 16 whole steps (0.32 s); the rest is too short for a seventeenth.
    // Real time still counts the full 2 s.
    EXPECT_EQ(counter.fixedSteps, 16);
    EXPECT_DOUBLE_EQ(engine.time().unscaledTime, 2.0);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// The outer hook adds 64 more to its own phase while that phase is running. The second frame runs
// the first 64 and adds another 64, which wait in turn, so the count is 64 and not 128.
TEST(Frame, HookAddedByAHookRunsFromTheNextFrame) {
    Engine engine;
    int inner = 0;
    engine.AddHook(FramePhase::Tweens, [&] {
        for (int i = 0; i < 64; ++i)
            engine.AddHook(FramePhase::Tweens, [&] { ++inner; });
    });
    engine.Step();
    EXPECT_EQ(inner, 0);
    engine.Step();
    EXPECT_EQ(inner, 64);
}

}  // namespace
}  // namespace engine
