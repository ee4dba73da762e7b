/*
 * Checks the order of callbacks and hooks within an engine frame and how game time advances: fixed
 * steps, time scale, waits and the cap on long frames. Each test builds its own engine and moves
 * it forward by hand. The components write what they see into counters, vectors or a journal, and
 * the assertions compare those afterwards. Most of the expected numbers follow from a fixed step
 * of 0.02 s.
 */
#include "platform/engine/engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// Shared by the hooks and the Recorder so that their calls end up in one sequence. The test clears
// it first, since a repeated run in the same process would find the old entries.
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
    for (auto phase : {FramePhase::FrameStart, FramePhase::Input, FramePhase::FixedStep,
                       FramePhase::Tweens, FramePhase::Animation, FramePhase::Render}) {
        // The phase is captured by value, as the loop variable is gone when the hook runs. Its
        // enum value becomes the suffix, from hook0 for FrameStart to hook5 for Render.
        engine.AddHook(phase, [phase] { journal.push_back("hook" + std::to_string(int(phase))); });
    }
    GameObject& object = engine.CreateGameObject("recorder");
    Recorder& recorder = object.AddComponent<Recorder>();
    recorder.Invoke("call", 0, [] { journal.push_back("Invoke"); });
    engine.Step(0.02);
    engine.Destroy(object);
    // A step of zero length still runs a frame but makes no fixed step, so FixedUpdate and hook2
    // are absent from the second round. The object was marked for destruction before it and still
    // gets its Update.
    engine.Step(0.0);

    const std::vector<std::string> expected = {
        "Awake",  "OnEnable",              // on AddComponent
        "hook0",  "hook1",                 // frame start, input
        "Start",  "FixedUpdate", "hook2",  // one fixed step
        "Update", "Invoke",      "hook3",    "hook4", "LateUpdate", "hook5",
        "hook0",  "hook1",       "Update",   "hook3", "hook4",      "LateUpdate",
        "hook5",  "OnDisable",   "OnDestroy"};  // deferred to the end of the frame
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
    // Both lambdas need a name that lives on: a coroutine reaches its captures through the lambda
    // object, and a temporary one would be gone when the wait ends.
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
    // Scaled time stands still for this whole second, so the scaled wait still has its full 0.5 s
    // to go, while the real-time wait runs out.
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
    engine.Step(0.1);  // five steps' worth
    EXPECT_EQ(pauser.fixedSteps, 1);
    engine.RunFrames(3);
    // The first of the five steps sets the scale to zero and the other four are dropped. They are
    // not made up for in later frames either.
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
    // The first 0.05 s holds two fixed steps and leaves 0.01 s over. The third step therefore
    // falls in the second frame, at 0.06, and its pause cuts off the steps that would follow at
    // 0.08 and 0.1.
    engine.Step(0.05);
    engine.Step(0.05);
    EXPECT_EQ(watcher.stepTimes.size(), 3u);
    EXPECT_NEAR(watcher.stepTimes[2], 0.06, 1e-6);
    for (size_t i = 0; i < 2; ++i)
        EXPECT_NEAR(watcher.frameTimes[i], 0.05, 1e-6) << "step " << i;
    EXPECT_NEAR(watcher.frameTimes[2], 0.1, 1e-6) << "the scale the frame began with decides";
    // Although the scale became zero in mid-frame, time still moves on to the frame's planned end.
    EXPECT_DOUBLE_EQ(engine.time().time, engine.time().frameTime);
    EXPECT_NEAR(engine.time().time, 0.1, 1e-6);
}

TEST(Frame, LongFrameAddsAtMostTheMaximumDelta) {
    Engine engine;
    Counter& counter = engine.CreateGameObject("c").AddComponent<Counter>();
    engine.Step(2.0);
    EXPECT_NEAR(engine.time().time, 1.0 / 3.0, 1e-6);
    // The 2 s frame counts as 1/3 s of game time. That holds 16 steps of 0.02 s, or 0.32 s, with
    // the rest left over. Unscaled time takes the full 2 s.
    EXPECT_EQ(counter.fixedSteps, 16);
    EXPECT_DOUBLE_EQ(engine.time().unscaledTime, 2.0);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(Frame, HookAddedByAHookRunsFromTheNextFrame) {
    Engine engine;
    int inner = 0;
    engine.AddHook(FramePhase::Tweens, [&] {
        // So many additions would make a growing container reallocate while the phase is walking
        // it. The outer hook adds 64 more in the second frame, which do not run there, so the
        // count ends at 64 and not 128.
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
