/*
 * Runs Animator components inside a real Engine and checks what they leave behind: the blade's
 * position, the current state, parameters, event calls and warnings. A test fills an
 * AnimatorController with states, parameters and transitions, hands it to an animator, then plays
 * a state or sets a parameter and lets the engine run frames. Many of them share one linear 2 s
 * sweep, so the blade's x tells how far playback has come.
 */
#include "platform/anim/animator.h"

#include "platform/anim/animation_system.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/transform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine::anim {
namespace {

// A paddle-like rig: the animator on the root, the animated blade one level down.
class AnimatorTest : public ::testing::Test {
  protected:
    // The animator goes on the root because the clips name their target as "Blade", the root's
    // child.
    Animator& AddAnimator(std::shared_ptr<AnimatorController> controller) {
        Animator& animator = root.AddComponent<Animator>();
        animator.SetController(std::move(controller));
        return animator;
    }

    // x goes 0 → 10 over 2 s, linearly.
    static std::shared_ptr<AnimationClip> Sweep(std::string name, bool loop = false) {
        auto clip = std::make_shared<AnimationClip>(std::move(name), 0, loop);
        // Keys are a time and a value, so x is 5 times the seconds played: normalized time 0.25 is
        // 0.5 s and x 2.5.
        clip->AddTransformCurve("Blade", TransformChannel::LocalPosition,
                                {{0, {0, 0, 0}}, {2, {10, 0, 0}}}, Tangents::Linear);
        return clip;
    }

    float BladeX() const { return blade.localPosition().x; }

    // The order of these members matters: root is created from engine and blade from root, and
    // both are references to objects made through the engine.
    Engine engine;
    GameObject& root = engine.CreateGameObject("Paddle");
    Transform& blade = root.CreateChild("Blade").transform();
};

TEST_F(AnimatorTest, SpeedZeroShowsTheClipAtTheNormalizedTimeGivenToPlay) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Idle", nullptr).AddState("PadleAnimation", Sweep("PadleAnimation"));
    Animator& animator = AddAnimator(controller);
    animator.speed = 0;

    // The times go down as well as up, so each pose must come from t itself and not from playing
    // on from the last one.
    for (float t : {0.5f, 0.25f, 1.0f, 0.0f}) {
        animator.Play("PadleAnimation", 0, t);
        engine.RunFor(0.1);  // frozen: the pose stays at t however long it runs
        EXPECT_NEAR(BladeX(), 10 * t, 1e-4) << "normalized time " << t;
        const AnimatorStateInfo info = animator.GetCurrentAnimatorStateInfo(0);
        EXPECT_TRUE(info.IsName("PadleAnimation"));
        EXPECT_FLOAT_EQ(info.normalizedTime, t);
        EXPECT_FLOAT_EQ(info.length, 2);
    }
}

TEST_F(AnimatorTest, TriggerTransitionFiresOnceAndExitTimeReturnsToIdle) {
    auto controller = std::make_shared<AnimatorController>();
    // One transition waits for a condition, the other has none and waits for its exit time. That
    // time is normalized, so 1 means the whole 2 s of Strike.
    controller->AddState("Idle", nullptr)
        .AddState("Strike", Sweep("Strike"))
        .AddParameter("Shot", ParameterType::Trigger)
        .AddTransition({.from = "Idle", .to = "Strike", .conditions = {{"Shot"}}})
        .AddTransition({.from = "Strike", .to = "Idle", .exitTime = 1.0f});
    Animator& animator = AddAnimator(controller);

    animator.SetTrigger("Shot");
    engine.Step();
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Strike"));
    EXPECT_FALSE(animator.GetBool("Shot")) << "the transition consumes its trigger";

    engine.RunFor(1.0);
    // One second into the sweep is x 5; the tolerance of 0.2 is 0.04 s of travel, room for the
    // step that took the transition.
    EXPECT_NEAR(BladeX(), 5, 0.2f);
    engine.RunFor(1.1);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    // A trigger left set would start Strike again from Idle, and 3 s is not a whole number of 2 s
    // sweeps, so the check would land inside one.
    engine.RunFor(3);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Idle")) << "no second strike";
}

TEST_F(AnimatorTest, TimeScaleZeroFreezesNormalAnimatorsButNotUnscaledOnes) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Sweep", Sweep("Sweep"));
    Animator& scaled = AddAnimator(controller);
    // A second object of the same shape, so the shared controller's "Blade" curve moves a
    // different child for each animator.
    GameObject& other = engine.CreateGameObject("Result");
    Transform& otherBlade = other.CreateChild("Blade").transform();
    Animator& unscaled = other.AddComponent<Animator>();
    unscaled.SetController(controller);
    unscaled.updateMode = AnimatorUpdateMode::UnscaledTime;

    engine.SetTimeScale(0);
    // Unscaled time still advances by 1 s here, which takes the other blade to x 5.
    engine.RunFor(1);
    EXPECT_NEAR(BladeX(), 0, 1e-5);
    EXPECT_NEAR(otherBlade.localPosition().x, 5, 0.1f);
    EXPECT_NEAR(scaled.GetCurrentAnimatorStateInfo(0).normalizedTime, 0, 1e-5);
}

// Restarting an animator by switching it off and on (the ending camera does this).
TEST_F(AnimatorTest, DisablingRewindsToTheDefaultStateAndParameters) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Hidden", nullptr)
        .AddState("Shown", Sweep("Shown"))
        .AddParameter("FirstStar", ParameterType::Bool)
        .AddParameter("walk", ParameterType::Int, 2)
        .AddTransition(
            {.from = "Hidden",
             .to = "Shown",
             .conditions = {{"FirstStar", ConditionMode::If}, {"walk", ConditionMode::Equals, 3}}});
    // Shown needs both conditions at once, so the bool alone must leave the animator in Hidden.
    Animator& animator = AddAnimator(controller);
    animator.SetBool("FirstStar", true);
    engine.Step();
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Hidden")) << "walk is still 2";
    animator.SetInteger("walk", 3);
    engine.RunFor(0.5);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Shown"));

    // No frame runs between these calls and the checks, so the rewind cannot wait for the next
    // step. The int must return to its declared default of 2, not to 0.
    animator.SetEnabled(false);
    animator.SetEnabled(true);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Hidden"));
    EXPECT_FALSE(animator.GetBool("FirstStar"));
    EXPECT_EQ(animator.GetInteger("walk"), 2);
}

TEST_F(AnimatorTest, FloatCurvesWriteThroughTheBoundPropertySetter) {
    // Outside the curve's range of 0 to 1, so a setter that is never called cannot pass by luck.
    float alpha = -1;
    GameObject* written = nullptr;
    // The setter captures locals by reference, so it is valid only while this test body runs the
    // engine.
    engine.GetSubsystem<AnimationSystem>().BindFloatProperty("alpha", [&](GameObject& o, float a) {
        written = &o;
        alpha = a;
    });
    auto fade = std::make_shared<AnimationClip>("Fade");
    fade->AddFloatCurve("Blade", "alpha", {{0, 0}, {0.5f, 1}}, Tangents::Smooth);
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Fade", fade);
    AddAnimator(controller);

    engine.RunFor(0.25);
    // The object passed in is the one the curve's path names, not the one that holds the animator.
    EXPECT_EQ(written, &blade.gameObject());
    EXPECT_NEAR(alpha, 0.5f, 0.05f);
    // Well past the last key at 0.5 s, where the value holds at 1.
    engine.RunFor(1);
    EXPECT_FLOAT_EQ(alpha, 1);
}

TEST_F(AnimatorTest, UnknownNamesWarnOnceAndChangeNothing) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Idle", nullptr);
    Animator& animator = AddAnimator(controller);
    // Starts after the setup, so the count covers the loop alone: six calls with unknown names,
    // but one warning for each of the two names.
    LogCapture log;
    for (int frame = 0; frame < 3; ++frame) {
        animator.Play("PaddleAnimation", 0, 0.5f);
        animator.SetBool("StartEndAnimation", true);
        engine.Step();
    }
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_FALSE(animator.GetBool("StartEndAnimation"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
}

// A blade held at x 0, then at x 10: with a cross-fade of 0.5 s a change of state (here by a
// trigger, then by Play from the middle of a blend) eases the blade over instead of jumping.
TEST_F(AnimatorTest, CrossFadeEasesFromThePoseAtTheChangeToTheNewState) {
    // Both keys have the same value, so the clip itself never moves the blade and an x between 0
    // and 10 can come only from the fade.
    auto hold = [](const char* name, float x) {
        auto clip = std::make_shared<AnimationClip>(name, 1, true);
        clip->AddTransformCurve("Blade", TransformChannel::LocalPosition,
                                {{0, {x, 0, 0}}, {1, {x, 0, 0}}}, Tangents::Linear);
        return clip;
    };
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Rest", hold("Rest", 0))
        .AddState("Out", hold("Out", 10))
        .AddParameter("go", ParameterType::Trigger)
        .AddTransition({"Rest", "Out", {{"go", ConditionMode::If}}});
    Animator& animator = AddAnimator(controller);
    animator.crossFade = 0.5f;
    // Frames of 0.05 s make the 0.5 s fade ten steps long: seen[0] is its start, seen[5] its
    // middle and seen[10] its end.
    engine.virtualFrameDelta = 0.05;
    engine.RunFrames(2);
    EXPECT_FLOAT_EQ(BladeX(), 0);

    animator.SetTrigger("go");
    std::vector<float> seen;
    for (int frame = 0; frame < 12; ++frame) {
        engine.Step();
        seen.push_back(BladeX());
    }
    EXPECT_FLOAT_EQ(seen[0], 0) << "the frame of the change still shows the old pose";
    EXPECT_NEAR(seen[5], 5, 0.01f) << "halfway through the fade, halfway over";
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_FLOAT_EQ(seen.back(), 10);

    animator.Play("Rest", 0, 0.0f);
    engine.RunFrames(3);
    animator.Play("Out", 0, 0.0f);  // back before the fade ended: from where the blade is
    // Read in the middle of the blend, so the next fade has to start from a mixed pose that
    // belongs to neither state.
    const float from = BladeX();
    engine.Step();
    EXPECT_FLOAT_EQ(BladeX(), from);
    // Ten more frames of 0.05 s cover the whole 0.5 s fade.
    engine.RunFrames(10);
    EXPECT_FLOAT_EQ(BladeX(), 10);
}

// Events of a 2 s sweep, each counted by its handler.
class AnimationEventTest : public AnimatorTest {
  protected:
    // Adds the events before the clip moves into the controller, then starts Sweep explicitly,
    // since Idle is the default state. Only three names get a handler; an event with another name
    // stays unbound, which the warning test relies on.
    Animator& Play(std::shared_ptr<AnimationClip> clip, const std::vector<AnimationEvent>& events) {
        for (const AnimationEvent& event : events)
            clip->AddEvent(event.time, event.function);
        auto controller = std::make_shared<AnimatorController>();
        controller->AddState("Idle", nullptr).AddState("Sweep", std::move(clip));
        Animator& animator = AddAnimator(controller);
        for (const char* name : {"Start", "Middle", "End"}) {
            // Copying the pointer is enough, as the names are string literals and outlive the
            // loop.
            animator.BindEvent(name, [this, name] { ++calls[name]; });
        }
        animator.Play("Sweep", 0, 0.0f);
        return animator;
    }
    // Reading a missing name with [] adds it with a count of 0, which matters when the whole map
    // is compared.
    std::map<std::string, int> calls;
};

TEST_F(AnimationEventTest, EachEventFiresOnceAsThePlayedTimePassesIt) {
    Play(Sweep("Sweep"), {{0, "Start"}, {1, "Middle"}, {2, "End"}});
    // Start sits at time 0, where playback begins, and must fire although no time was played
    // before it.
    engine.RunFor(0.9);
    EXPECT_EQ(calls["Start"], 1);
    EXPECT_EQ(calls["Middle"], 0);
    engine.RunFor(0.2);
    EXPECT_EQ(calls["Middle"], 1);
    EXPECT_EQ(calls["End"], 0);
    engine.RunFor(3);
    EXPECT_EQ(calls, (std::map<std::string, int>{{"Start", 1}, {"Middle", 1}, {"End", 1}}))
        << "a clip that has ended stays quiet";
}

TEST_F(AnimationEventTest, ALoopingClipFiresItsEventsEveryLap) {
    // End sits on the seam between two laps, so it fires at 2 s and 4 s.
    Play(Sweep("Sweep", true), {{0, "Start"}, {2, "End"}});
    engine.RunFor(5.1);  // laps start at 0, 2 and 4
    EXPECT_EQ(calls["Start"], 3);
    EXPECT_EQ(calls["End"], 2);
}

TEST_F(AnimationEventTest, AJumpOrAFrozenAnimatorFiresNothing) {
    Animator& animator = Play(Sweep("Sweep"), {{1, "Middle"}});
    animator.speed = 0;
    // Normalized 0.75 is 1.5 s, beyond the event at 1 s, which was jumped over and not played
    // through.
    animator.Play("Sweep", 0, 0.75f);  // past the event at 0.5
    engine.RunFor(1);
    EXPECT_EQ(calls["Middle"], 0);
    animator.speed = 1;
    // From 0.5 s, one second of play reaches 1.5 s and passes the event once.
    animator.Play("Sweep", 0, 0.25f);
    engine.RunFor(1);
    EXPECT_EQ(calls["Middle"], 1);
}

TEST_F(AnimationEventTest, AHandlerThatPlaysAnotherStateEndsTheOldStatesEvents) {
    auto clip = Sweep("Sweep");
    // Both events fall due at the same time. Back was added first and switches to Idle, so End,
    // still pending for the state just left, must be dropped.
    clip->AddEvent(2, "Back").AddEvent(2, "End");
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Idle", nullptr).AddState("Sweep", clip);
    Animator& animator = AddAnimator(controller);
    animator.BindEvent("Back", [&animator] { animator.Play("Idle", 0, 0.0f); });
    animator.BindEvent("End", [this] { ++calls["End"]; });
    animator.Play("Sweep", 0, 0.0f);
    engine.RunFor(2.5);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_EQ(calls["End"], 0);
}

TEST_F(AnimationEventTest, AnEventWithoutAHandlerWarnsOnce) {
    LogCapture log;
    // The loop passes the event at 1 s and again at 3 s, so a warning for each pass would count
    // more than one.
    Play(Sweep("Sweep", true), {{1, "Nobody"}});
    engine.RunFor(5);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
}

}  // namespace
}  // namespace engine::anim
