#include "platform/tween/tween_manager.h"

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace engine::tween {
namespace {

// Holds a tweened value the way gameplay components do: as a plain field.
class Gauge : public Component {
  public:
    float value = 0;
    int writes = 0;
};

class TweenManagerTest : public ::testing::Test {
  protected:
    // Passing the gauge as the target ties the tween to it: IsTweening(gauge) finds the tween, and
    // it stops when the gauge is destroyed. No ease is set here, so tests that rely on values
    // midway ask for Ease::Linear themselves.
    Tween& TweenGauge(Gauge& gauge, float end, float duration) {
        return tweens.To<float>(
            gauge, [&gauge] { return gauge.value; },
            [&gauge](float v) {
                gauge.value = v;
                ++gauge.writes;
            },
            end, duration);
    }

    // Must stay the first member: the two references below are initialised from it, in order of
    // declaration.
    Engine engine;
    TweenManager& tweens = engine.GetSubsystem<TweenManager>();
    GameObject& object = engine.CreateGameObject("drop");
};

float Distance(Vector3 a, Vector3 b) {
    return glm::length(a - b);
}

TEST_F(TweenManagerTest, CatmullRomPathTakesItsDurationAndEndsOnTheLastPoint) {
    const Vector3 middle{2, 3, 1};
    const Vector3 last{4, -1, 6};
    int completions = 0;
    // Starts far above any real distance, so the first update replaces it.
    float closestToMiddle = 1e9f;
    // The path begins where the object stands; just the later waypoints are passed.
    tweens.Path(object.transform(), {middle, last}, 1.0f)
        .SetEase(Ease::Linear)
        .OnUpdate([&] {
            closestToMiddle =
                std::min(closestToMiddle, Distance(object.transform().position(), middle));
        })
        .OnComplete([&] { ++completions; });

    // The straight legs measure about 3.7 and 6.7, so the curve is at least 10.4 long and its last
    // 5% is about 0.5, well over the 0.1 checked below.
    engine.RunFor(0.95);
    EXPECT_EQ(completions, 0);
    EXPECT_GT(Distance(object.transform().position(), last), 0.1f);

    engine.RunFor(0.05);
    EXPECT_EQ(completions, 1);
    EXPECT_LT(Distance(object.transform().position(), last), 1e-4f);
    // At 60 frames a second the object moves about 0.17 a frame, so some frame falls within
    // roughly 0.09 of the waypoint if the curve passes through it.
    EXPECT_LT(closestToMiddle, 0.15f) << "the curve passes through the middle waypoint";

    // Running on shows that a finished tween is removed and does not complete a second time.
    engine.RunFor(0.5);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenManagerTest, PathWithLookAheadFacesAlongTheDirectionOfTravel) {
    // From the origin the path has two legs of 5: first along z, then along x. At 0.25 s the
    // object is 2.5 along, on the first leg; at 0.75 s it is 7.5 along, on the second.
    tweens
        .Path(object.transform(), {{0, 0, 5}, {5, 0, 5}}, 1.0f,
              {.type = PathType::Linear, .lookAhead = 0.01f})
        .SetEase(Ease::Linear);
    engine.RunFor(0.25);
    EXPECT_NEAR(Distance(object.transform().forward(), {0, 0, 1}), 0, 1e-3);
    engine.RunFor(0.5);
    EXPECT_NEAR(Distance(object.transform().forward(), {1, 0, 0}), 0, 1e-3);
}

TEST_F(TweenManagerTest, KillByIdStopsOnlyThoseTweensAndSkipsTheirCompletion) {
    // Both gauges sit on one object, so the tag is all that separates their tweens by object.
    Gauge& a = object.AddComponent<Gauge>();
    Gauge& b = object.AddComponent<Gauge>();
    bool aCompleted = false;
    bool bCompleted = false;
    TweenGauge(a, 10, 1).SetId("PaintMoveAnimation7").OnComplete([&] { aCompleted = true; });
    TweenGauge(b, 10, 1).SetId("kk").OnComplete([&] { bCompleted = true; });

    engine.RunFor(0.5);
    // Kill returns how many tweens it stopped; the same call at the end of the test finds none
    // left.
    EXPECT_EQ(tweens.Kill("PaintMoveAnimation7"), 1);
    const float stoppedAt = a.value;
    engine.RunFor(1);

    EXPECT_EQ(a.value, stoppedAt);
    EXPECT_FALSE(aCompleted);
    EXPECT_TRUE(bCompleted);
    EXPECT_FLOAT_EQ(b.value, 10);
    EXPECT_EQ(tweens.Kill("PaintMoveAnimation7"), 0);
}

// The drop's canvas leg: a callback kills its own tag and starts the next leg under it.
TEST_F(TweenManagerTest, CompletionMayKillItsOwnTagAndStartTheNextLeg) {
    Transform& transform = object.transform();
    bool secondLegDone = false;
    // This callback runs while the manager is working through its tweens, so Kill and MoveX change
    // the set in the middle of that. Kill has to come first: after MoveX it would also stop the
    // new leg, which carries the same tag.
    tweens.MoveX(transform, 1, 0.2f).SetId("leg").OnComplete([&] {
        tweens.Kill("leg");
        tweens.MoveX(transform, 3, 0.2f).SetId("leg").OnComplete([&] { secondLegDone = true; });
    });
    tweens.MoveY(transform, 5, 1).SetId("leg");  // killed by the first leg's callback
    // The two legs need 0.2 + 0.2 = 0.4 s, so both have ended by now.
    engine.RunFor(0.5);
    EXPECT_TRUE(secondLegDone);
    EXPECT_FLOAT_EQ(transform.position().x, 3);
    EXPECT_LT(transform.position().y, 5);
    // The move along y had 1 s to run, so at 0.5 s it would still be found under the tag had the
    // callback not killed it.
    EXPECT_FALSE(tweens.IsTweening("leg"));
}

TEST_F(TweenManagerTest, TweenOfADestroyedTargetStopsWithoutTouchingIt) {
    Gauge& gauge = object.AddComponent<Gauge>();
    bool completed = false;
    bool updatedAfterDeath = false;
    bool dead = false;
    TweenGauge(gauge, 1, 1).OnComplete([&] { completed = true; }).OnUpdate([&] {
        updatedAfterDeath = dead;
    });
    engine.RunFor(0.2);
    engine.Destroy(object);
    engine.Step();  // destruction happens at the end of this frame
    // Set after the destroying frame, since the gauge still exists during that frame and an update
    // then is no error.
    dead = true;
    engine.RunFor(2);  // ASan reports any write into the freed component
    EXPECT_FALSE(completed);
    EXPECT_FALSE(updatedAfterDeath);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

// A drop's flight: the tween moves the transform, its callbacks reach into a component that
// may be destroyed before the transform is.
TEST_F(TweenManagerTest, CallbacksOfADestroyedOwnerAreSkippedAndTheTweenDies) {
    struct Flyer : Component {
        int calls = 0;
    };
    bool dead = false;
    int callsAfterDeath = 0;
    auto call = [&](Flyer& flyer) {
        return [&] {
            // Writes into the component itself, so a call after its destruction touches freed
            // memory.
            ++flyer.calls;
            if (dead) ++callsAfterDeath;
        };
    };
    struct Case {
        const char* name;
        std::function<Tween&(Flyer&)> start;
    };
    // Three ways for a callback to hold a flyer. The moves target the transform, which outlives
    // the flyer, so the target alone would not stop them.
    const Case cases[] = {
        {"OnComplete of a move",
         [&](Flyer& f) -> Tween& {
             return tweens.MoveX(object.transform(), 5, 0.5f).OnComplete(call(f));
         }},
        {"OnUpdate of a move",
         [&](Flyer& f) -> Tween& {
             return tweens.MoveX(object.transform(), 5, 0.5f).OnUpdate(call(f));
         }},
        {"delayed call", [&](Flyer& f) -> Tween& { return tweens.DelayedCall(0.5f, call(f)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dead = false;
        // The case before stopped its move partway, so the object goes back to the origin.
        object.transform().SetPosition({0, 0, 0});
        Flyer& flyer = object.AddComponent<Flyer>();
        // The owner is a second lifetime for the tween to follow besides its target's. Without it
        // the callback would still run after the flyer is gone.
        c.start(flyer).SetOwner(flyer);
        engine.RunFor(0.2);
        engine.Destroy(flyer);
        engine.Step();
        dead = true;
        const float x = object.transform().position().x;
        // Together with the first 0.2 s this goes well past 0.5 s, when the callback would have
        // been due.
        engine.RunFor(1);  // ASan reports a call into the freed component
        EXPECT_EQ(callsAfterDeath, 0);
        EXPECT_EQ(tweens.ActiveCount(), 0);
        // An unchanged x shows that the whole tween stopped, not just its callbacks.
        EXPECT_EQ(object.transform().position().x, x);
    }
}

TEST_F(TweenManagerTest, TimeScaleZeroFreezesScaledTweensWhileUnscaledOnesRunOn) {
    Gauge& scaled = object.AddComponent<Gauge>();
    Gauge& unscaled = object.AddComponent<Gauge>();
    TweenGauge(scaled, 1, 1).SetEase(Ease::Linear);
    // SetUpdate(true) makes the tween follow unscaled time.
    TweenGauge(unscaled, 1, 1).SetEase(Ease::Linear).SetUpdate(true);
    bool delayedCallRan = false;
    // Left on scaled time, so the call has to freeze with the game.
    tweens.DelayedCall(0.5f, [&] { delayedCallRan = true; });

    engine.RunFor(0.25);
    engine.SetTimeScale(0);
    const float frozenAt = scaled.value;
    // The unscaled tween needs 0.75 s more and finishes here, while the scaled one must not move
    // at all.
    engine.RunFor(2);
    EXPECT_EQ(scaled.value, frozenAt);
    EXPECT_FALSE(delayedCallRan);
    EXPECT_FLOAT_EQ(unscaled.value, 1);

    engine.SetTimeScale(1);
    // After 0.25 s before the freeze, the scaled tween has 0.75 s left and the delayed call 0.25
    // s; 0.8 s covers both.
    engine.RunFor(0.8);
    EXPECT_FLOAT_EQ(scaled.value, 1);
    EXPECT_TRUE(delayedCallRan);
}

TEST_F(TweenManagerTest, LoopsRestartOrComeBackAndDelayWaitsBeforeReadingTheStart) {
    struct Case {
        int loops;
        LoopType type;
        float endValue;
        double seconds;  // until completion, delay included
    };
    // The time is the delay plus the loops: 0.2 + 3 * 0.5 = 1.7 and 0.2 + 2 * 0.5 = 1.2. Yoyo
    // turns back on every second loop, so two loops end at the start value 2 and three end at 10.
    for (const Case& c : {Case{3, LoopType::Restart, 10, 1.7}, Case{2, LoopType::Yoyo, 2, 1.2},
                          Case{3, LoopType::Yoyo, 10, 1.7}}) {
        SCOPED_TRACE(testing::Message() << c.loops << " loops, type " << int(c.type));
        Gauge& gauge = object.AddComponent<Gauge>();
        bool completed = false;
        TweenGauge(gauge, 10, 0.5f).SetLoops(c.loops, c.type).SetDelay(0.2f).OnComplete([&] {
            completed = true;
        });
        engine.RunFor(0.1);
        gauge.value = 2;  // changed during the delay: the tween starts from here
        // Stops 0.05 s short of the end. For 1.7 s that is 0.1 + 1.55 = 1.65, so the next 0.05 s
        // must bring the completion.
        engine.RunFor(c.seconds - 0.1 - 0.05);
        EXPECT_FALSE(completed);
        engine.RunFor(0.05);
        EXPECT_TRUE(completed);
        EXPECT_FLOAT_EQ(gauge.value, c.endValue);
    }
}

TEST_F(TweenManagerTest, InfiniteLoopsRunUntilKilled) {
    Gauge& gauge = object.AddComponent<Gauge>();
    // A loop count of -1 means no end, and a tag may be a number as well as a text.
    TweenGauge(gauge, 1, 0.1f).SetLoops(-1, LoopType::Yoyo).SetId(3);
    // Long enough for about 50 loops of 0.1 s.
    engine.RunFor(5);
    EXPECT_TRUE(tweens.IsTweening(gauge));
    EXPECT_EQ(tweens.Kill(3), 1);
    EXPECT_FALSE(tweens.IsTweening(gauge));
}

// The plants' beat effect: complete whatever runs on the transform, then punch its scale.
TEST_F(TweenManagerTest, KillWithCompleteJumpsToTheEndAndPunchReturnsToTheStart) {
    Transform& transform = object.transform();
    bool completed = false;
    tweens.Scale(transform, 2, 1).OnComplete([&] { completed = true; });
    engine.RunFor(0.3);
    // Kills by target instead of tag. With complete set, the tween writes its end value and runs
    // OnComplete, though just 0.3 s of its 1 s have passed.
    EXPECT_EQ(tweens.Kill(transform, /*complete=*/true), 1);
    EXPECT_TRUE(completed);
    EXPECT_EQ(transform.localScale(), Vector3(2, 2, 2));

    float largest = 0;
    // The punch swings about the scale it finds, now 2, so the distance from 2 is what gets
    // measured. It may not exceed the punch size of 0.04 and must be back at zero when the tween
    // ends.
    tweens.PunchScale(transform, {0.04f, 0.04f, 0.04f}, 0.1f, 10, 1).OnUpdate([&] {
        largest = std::max(largest, std::abs(transform.localScale().x - 2));
    });
    engine.RunFor(0.2);
    EXPECT_GT(largest, 0.005f);
    EXPECT_LE(largest, 0.04f + 1e-5f);
    EXPECT_NEAR(Distance(transform.localScale(), {2, 2, 2}), 0, 1e-5);
}

TEST_F(TweenManagerTest, FadeChangesOnlyTheAlpha) {
    struct Tinted : Component {
        Color color{0.2f, 0.4f, 0.6f, 1};
    };
    Tinted& tinted = object.AddComponent<Tinted>();
    // The accessors pass a whole Color, so red, green and blue have to come back exactly as they
    // were read while alpha goes to 0.7.
    tweens.Fade(
        tinted, [&] { return tinted.color; }, [&](Color c) { tinted.color = c; }, 0.7f, 0.4f);
    engine.RunFor(0.5);
    EXPECT_EQ(tinted.color, (Color{0.2f, 0.4f, 0.6f, 0.7f}));
}

}  // namespace
}  // namespace engine::tween

namespace engine::tween {
namespace {

// A leg started from FixedUpdate must arrive at its step's time plus its duration, not up to a
// frame later: drops started in a fixed step meet the paddle on the note.
class FixedStepLauncher : public Component {
  public:
    // Negative means not yet: FixedUpdate uses it to launch just once, and the test loop uses
    // endedAt to see whether the leg is over.
    double startedAt = -1;
    double endedAt = -1;
    void FixedUpdate() override {
        if (startedAt >= 0) return;
        // Inside FixedUpdate this is the time of the step, while the callback below reads the time
        // of the frame in which the leg completes.
        startedAt = time().time;
        engine()
            .GetSubsystem<TweenManager>()
            .MoveX(transform(), 5, 0.5f)
            .SetEase(Ease::Linear)
            .OnComplete([this] { endedAt = engine().time().time; });
    }
};

TEST(TweenTiming, TweenMadeInAFixedStepCountsFromTheStepsTime) {
    Engine engine;
    engine.RunFrames(2);  // start off the fixed-step grid: 60 fps frames, 50 Hz steps
    auto& launcher = engine.CreateGameObject("launcher").AddComponent<FixedStepLauncher>();
    float xAtFrameAfterLaunch = 0;
    // The frame limit, over 3 s at 60 frames a second, ends the loop if the leg does not complete;
    // the assertion after it then fails.
    while (launcher.endedAt < 0 && engine.time().frameCount < 200) {
        engine.Step();
        // Runs once: after the extra step x is above zero, so the second condition no longer
        // holds.
        if (launcher.startedAt >= 0 && xAtFrameAfterLaunch == 0) {
            engine.Step();
            xAtFrameAfterLaunch = launcher.transform().position().x;
            // One frame after the launching frame, the leg has covered the time since the step.
            const double sinceStep = engine.time().time - launcher.startedAt;
            // The leg covers 5 units in 0.5 s, or 10 a second. With 0.02 s since the step, x must
            // be 0.2; counting from the launching frame would give one frame's worth, about 0.17.
            EXPECT_NEAR(xAtFrameAfterLaunch, 5 * sinceStep / 0.5, 1e-3);
        }
    }
    ASSERT_GE(launcher.endedAt, 0);
    // Completion can be noticed just on a frame, so it may come up to one frame after the step's
    // time plus 0.5 s, but no later.
    EXPECT_LT(launcher.endedAt - (launcher.startedAt + 0.5), 1.0 / 60.0 + 1e-6);
}

// What the physics steps test must stand where it is at each step's moment, not where the
// frame before left it: a tween placed at steps reads, in every step of a long frame, its value
// at that step's time, and at the frame's end its value there. A leg it ends at one step hands
// on to the next at that step.
TEST_F(TweenManagerTest, ATweenPlacedAtStepsStandsAtEachStepsMoment) {
    struct Probe : Component {
        Gauge* gauge = nullptr;
        std::vector<std::pair<double, float>> seen;
        void FixedUpdate() override { seen.emplace_back(time().time, gauge->value); }
    };
    Gauge& gauge = object.AddComponent<Gauge>();
    Probe& probe = engine.CreateGameObject("probe").AddComponent<Probe>();
    probe.gauge = &gauge;
    bool handedOn = false;
    TweenGauge(gauge, 1, 0.1f).SetEase(Ease::Linear).SetPlacedAtSteps().OnComplete([&] {
        handedOn = true;
        TweenGauge(gauge, 0, 0.1f).SetEase(Ease::Linear).SetPlacedAtSteps();
    });
    engine.Step(0.15);
    ASSERT_EQ(probe.seen.size(), 7u);
    for (const auto& [at, value] : probe.seen) {
        const float expected = at <= 0.1 + 1e-6 ? static_cast<float>(at / 0.1)
                                                : static_cast<float>(1 - (at - 0.1) / 0.1);
        EXPECT_NEAR(value, expected, 1e-4) << "step at " << at;
    }
    EXPECT_TRUE(handedOn);
    EXPECT_NEAR(gauge.value, 0.5f, 1e-4) << "the frame ends at 0.15";
}

}  // namespace
}  // namespace engine::tween
