/*
 * Drives a paddle through simulated pointer and key events and checks where it ends up, as a pose
 * time and as a lane. The base fixture builds a small engine scene; its helpers push an event,
 * step a frame and, for a press or release, call the controller's handler by hand, since no other
 * object in the scene would. The keyboard fixture adds a second component to the same paddle. Both
 * kinds of input work on the controller's one stored time, so a drag picks up where the keys
 * stopped.
 */
#include "gameplay/paddle/paddle_controller.h"
#include "gameplay/paddle/paddle_keys.h"
#include "platform/anim/animation_clip.h"
#include "platform/anim/animator.h"
#include "platform/engine/engine.h"
#include "platform/engine/transform.h"

#include <gtest/gtest.h>

namespace {

// A paddle whose pose clip moves it from x 0 (t = 0) to x 10 (t = 1), on a 1000-pixel screen.
class PaddleTest : public ::testing::Test {
  protected:
    PaddleTest() {
        engine.screen().width = 1000;
        // The clip lasts one second with linear tangents, so x is ten times the pose time and 0.75
        // must show as 7.5.
        auto clip =
            std::make_shared<engine::anim::AnimationClip>(PaddleController::kPoseState, 1.0f);
        clip->AddTransformCurve("", engine::anim::TransformChannel::LocalPosition,
                                {{0, {0, 0, 0}}, {1, {10, 0, 0}}}, engine::anim::Tangents::Linear);
        auto controller = std::make_shared<engine::anim::AnimatorController>();
        controller->AddState(PaddleController::kPoseState, clip);
        engine.Build([&] {
            engine::GameObject& object = engine.CreateGameObject("paddle");
            auto& animator = object.AddComponent<engine::anim::Animator>();
            animator.SetController(controller);
            paddle = &object.AddComponent<PaddleController>();
            paddle->animator = animator;
            paddle->paddleSpeed = 1;
            paddle->min = -100;
            paddle->max = 100;
        });
        // One frame runs before any test, so the pose is already in place when the first
        // expectations read it.
        engine.Step();
    }
    void Touch(engine::InputEvent::Type type, float x, int finger = 0) {
        engine::InputEvent event{type};
        event.pointerId = finger;
        event.position = {x, 300};
        engine.input().Push(event);
        engine.Step();
    }
    // The frame runs before the handler, so the input already holds the new position when the
    // drag's start is taken.
    void Press(float x, int finger = 0) {
        Touch(engine::InputEvent::Type::PointerDown, x, finger);
        paddle->PlayerOnPointDown();
    }
    void Drag(float x) { Touch(engine::InputEvent::Type::PointerMove, x); }
    void Release(float x, int finger = 0) {
        Touch(engine::InputEvent::Type::PointerUp, x, finger);
        paddle->PlayerOnPointUP();
    }

    engine::Engine engine;
    PaddleController* paddle = nullptr;
};

TEST_F(PaddleTest, DragMovesThePoseByTheShareOfTheScreenWidth) {
    EXPECT_FLOAT_EQ(paddle->time, 0.5f);
    EXPECT_NEAR(paddle->transform().localPosition().x, 5, 1e-4);
    Press(400);
    Drag(650);
    EXPECT_FLOAT_EQ(paddle->time, 0.75f);
    EXPECT_NEAR(paddle->transform().localPosition().x, 7.5f, 1e-4);
    Release(650);
    // The second drag covers -100 of 1000 pixels, so 0.75 becomes 0.65; starting over from 0.5
    // would give 0.4.
    Press(100);
    Drag(0);
    EXPECT_FLOAT_EQ(paddle->time, 0.65f) << "a new drag continues from where the last one ended";
}

TEST_F(PaddleTest, ADragPastTheBoundsShowsTheFarPoseButTheNextStartsAtTheBound) {
    Press(0);
    Drag(1500);  // t = 2.0
    EXPECT_FLOAT_EQ(paddle->time, 1.5f) << "stored clamped";
    Release(1500);
    EXPECT_FLOAT_EQ(paddle->savedLastTime, 1.5f);
    // From the saved 1.5, a full screen to the left gives 0.5; had the unclamped 2.0 been saved,
    // the result would be 1.0.
    Press(0);
    Drag(-1000);
    EXPECT_FLOAT_EQ(paddle->time, 0.5f);
}

TEST_F(PaddleTest, ASecondFingerDoesNotRestartTheDrag) {
    Press(400);
    Drag(500);
    // The pointer is at 500 by now, so a restarted drag would show as a start of 500 instead of
    // 400.
    paddle->PlayerOnPointDown();  // another finger
    EXPECT_EQ(paddle->finger, 2);
    EXPECT_FLOAT_EQ(paddle->startingMousePosition.x, 400);
    Release(500);
    EXPECT_FALSE(paddle->draggin) << "the release of either finger ends it";
    EXPECT_EQ(paddle->finger, 0);
}

}  // namespace

namespace {

// The same paddle on the keyboard's arrows (a gamepad's d-pad reads alike).
class PaddleKeysTest : public PaddleTest {
  protected:
    PaddleKeysTest() {
        keys = &paddle->gameObject().AddComponent<PaddleKeys>();
        keys->paddle = *paddle;
    }
    // Only queues the event, so a press and its release can reach the same frame, told apart by
    // their times.
    void Key(engine::KeyCode key, bool down, double at) {
        engine::InputEvent event{down ? engine::InputEvent::Type::KeyDown
                                      : engine::InputEvent::Type::KeyUp};
        event.key = key;
        event.time = at;
        engine.input().Push(event);
    }
    // The middle pose 0.5 is lane 5.5, so the lanes run from 0 to 11 and one lane is 1/11 of the
    // pose time.
    float Lane() const { return paddle->time * (PaddleKeys::kLanes - 1); }

    PaddleKeys* keys = nullptr;
};

TEST_F(PaddleKeysTest, APressGlidesOneLaneAndHoldingKeepsMoving) {
    const double now = engine.time().unscaledTime;
    // From the middle (pose 0.5: lane 5.5, taken as lane 6) a tap goes one lane right.
    Key(engine::KeyCode::RightArrow, true, now + 0.005);
    Key(engine::KeyCode::RightArrow, false, now + 0.01);
    engine.RunFor(0.1);
    EXPECT_NEAR(Lane(), 7, 1e-4);
    // Held for half a second: a lane at once, then from 0.2 s a lane every 0.05 s, to the edge.
    const double hold = engine.time().unscaledTime;
    Key(engine::KeyCode::LeftArrow, true, hold + 0.001);
    engine.RunFor(0.1);
    EXPECT_NEAR(Lane(), 6, 1e-4);
    engine.RunFor(0.2);
    EXPECT_NEAR(Lane(), 4, 1e-4) << "repeats at 0.2 and 0.25 s";
    Key(engine::KeyCode::LeftArrow, false, engine.time().unscaledTime + 0.001);
    engine.RunFor(0.3);
    EXPECT_NEAR(Lane(), 4, 1e-4) << "let go: it stays";
    // Four taps reach lane 0 from lane 4, and the other four push against the edge.
    for (int i = 0; i < 8; ++i) {
        const double at = engine.time().unscaledTime + 0.001;
        Key(engine::KeyCode::LeftArrow, true, at);
        Key(engine::KeyCode::LeftArrow, false, at + 0.002);
        engine.Step();
    }
    engine.RunFor(0.2);
    EXPECT_NEAR(Lane(), 0, 1e-4) << "the first lane is the edge";
}

TEST_F(PaddleKeysTest, ADragTakesOverAndGoesOnFromWhereTheKeysLeftThePaddle) {
    const double now = engine.time().unscaledTime;
    Key(engine::KeyCode::RightArrow, true, now + 0.005);
    Key(engine::KeyCode::RightArrow, false, now + 0.01);
    engine.RunFor(0.1);
    ASSERT_NEAR(Lane(), 7, 1e-4);
    Press(500);
    // Both key events wait in the queue until the drag's own frame, so the keys and the finger
    // compete in one step.
    Key(engine::KeyCode::RightArrow, true, engine.time().unscaledTime + 0.001);
    Key(engine::KeyCode::RightArrow, false, engine.time().unscaledTime + 0.002);
    Drag(500 + 1000.0f / 11);  // one lane's worth of the 1000-pixel screen
    engine.RunFor(0.1);
    EXPECT_NEAR(Lane(), 8, 1e-3) << "the drag moved it from the keys' lane; the key did nothing";
}

}  // namespace
