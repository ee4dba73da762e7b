#include "framework/ui/scroller_motion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using Kivomar::Framework::MovementType;
using Kivomar::Framework::ScrollerMotion;
using Kivomar::Framework::ScrollerSettings;

constexpr float kFrame = 1.0f / 60;

class ScrollerMotionTest : public ::testing::Test {
  protected:
    ScrollerMotionTest() { motion.SetTotalCount(10); }

    // Advances whole frames for `seconds`.
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(std::round(seconds / kFrame)); ++i)
            motion.Advance(kFrame);
    }
    // Drags from 0 to `distance` (items) over `seconds`, in even steps, then lets go.
    void Fling(float distance, float seconds) {
        motion.BeginDrag(0);
        const int frames = static_cast<int>(std::round(seconds / kFrame));
        for (int i = 1; i <= frames; ++i) {
            motion.Drag(distance * static_cast<float>(i) / static_cast<float>(frames));
            motion.Advance(kFrame);
        }
        motion.EndDrag();
    }

    ScrollerSettings settings;  // the defaults: elastic 0.1, inertia 0.03, snap 0.5 / 0.3 s
    ScrollerMotion motion{settings};
};

TEST_F(ScrollerMotionTest, DraggingFollowsThePointerAndMeasuresItsSpeed) {
    Fling(2, 0.5f);
    EXPECT_FLOAT_EQ(motion.Position(), 2);
    // 4 items per second, smoothed towards over half a second: most of the way there.
    EXPECT_GT(motion.Velocity(), 3.5f);
    EXPECT_LT(motion.Velocity(), 4.0f);
}

TEST_F(ScrollerMotionTest, AFlingGlidesOnAndSlowsByTheDecelerationRate) {
    Fling(2, 0.5f);
    const float releaseVelocity = motion.Velocity();
    motion.Advance(kFrame);
    // One frame keeps 0.03^(1/60) of the speed.
    EXPECT_NEAR(motion.Velocity(), releaseVelocity * std::pow(0.03f, kFrame), 1e-4f);
    EXPECT_GT(motion.Position(), 2);
}

TEST_F(ScrollerMotionTest, AFlingEndsSnappedOnAWholePosition) {
    Fling(2.3f, 0.5f);
    Run(3);
    EXPECT_FALSE(motion.AutoScrolling());
    EXPECT_EQ(motion.Velocity(), 0);
    EXPECT_EQ(motion.Position(), std::round(motion.Position()));
    EXPECT_GT(motion.Position(), 2.3f);  // it glided on before it snapped
}

TEST_F(ScrollerMotionTest, ASlowReleaseSnapsToTheNearestItemInThreeTenthsInOutCubic) {
    motion.BeginDrag(0);
    motion.Drag(2.4f);
    motion.EndDrag();        // no frame passed while dragged: no speed
    motion.Advance(kFrame);  // the snap starts here
    ASSERT_TRUE(motion.AutoScrolling());
    EXPECT_FLOAT_EQ(motion.Position(), 2.4f);
    // In-out cubic from 2.4 to 2: 4/27 of the way at a third of the time, half way at half
    // the time, there at 0.3 s.
    Run(0.1f);
    EXPECT_NEAR(motion.Position(), 2.3407f, 1e-3f);
    Run(0.05f);
    EXPECT_NEAR(motion.Position(), 2.2f, 1e-3f);
    Run(0.2f);
    EXPECT_FLOAT_EQ(motion.Position(), 2);
    EXPECT_FALSE(motion.AutoScrolling());
}

TEST_F(ScrollerMotionTest, TheSnapStartsOnceTheSpeedFallsBelowHalfAnItemPerSecond) {
    Fling(3, 0.25f);
    float before = motion.Velocity();
    for (int frame = 0; frame < 600 && !motion.AutoScrolling(); ++frame) {
        before = motion.Velocity();
        motion.Advance(kFrame);
    }
    ASSERT_TRUE(motion.AutoScrolling());
    const float decayed = before * std::pow(0.03f, kFrame);
    EXPECT_GE(before, 0.5f);
    EXPECT_LT(decayed, 0.5f);
}

TEST_F(ScrollerMotionTest, DraggingBeyondAnEndGivesWayLessAndLess) {
    // 1 item of drag beyond the head shows 0.355, 2 items 0.524: (1 - 1/(0.55d + 1)).
    struct Case {
        float drag;
        float shown;
    };
    for (const Case c : std::vector<Case>{{-1, -0.3548f}, {-2, -0.5238f}, {-20, -0.9167f}}) {
        motion.JumpTo(0);
        motion.BeginDrag(0);
        motion.Drag(c.drag);
        EXPECT_NEAR(motion.Position(), c.shown, 1e-3f) << "drag " << c.drag;
        motion.EndDrag();
    }
    motion.JumpTo(9);
    motion.BeginDrag(0);
    motion.Drag(1);
    EXPECT_NEAR(motion.Position(), 9.3548f, 1e-3f);  // the tail end alike
}

TEST_F(ScrollerMotionTest, ReleasedBeyondAnEndItSpringsBackWithoutOvershoot) {
    motion.BeginDrag(0);
    motion.Drag(-2);
    motion.EndDrag();
    float lowest = motion.Position();
    float previous = motion.Position();
    bool monotonic = true;
    for (int frame = 0; frame < 60; ++frame) {
        motion.Advance(kFrame);
        monotonic = monotonic && motion.Position() >= previous;
        previous = motion.Position();
        lowest = std::min(lowest, motion.Position());
    }
    EXPECT_TRUE(monotonic);
    EXPECT_FLOAT_EQ(motion.Position(), 0);
    EXPECT_FALSE(motion.AutoScrolling());
    EXPECT_LT(lowest, 0);
}

TEST_F(ScrollerMotionTest, TheSpringCoversMostOfTheWayWithinItsElasticity) {
    motion.BeginDrag(0);
    motion.Drag(-4);
    motion.EndDrag();
    const float start = motion.Position();
    Run(0.1f);
    // A critically damped spring of 0.1 s closes about 60 % of the gap in 0.1 s.
    EXPECT_GT(motion.Position(), start * 0.5f);
    EXPECT_LT(motion.Position(), start * 0.3f);
}

TEST_F(ScrollerMotionTest, ClampedMovementStopsAtTheEnds) {
    settings.movementType = MovementType::Clamped;
    motion.BeginDrag(0);
    motion.Drag(-3);
    EXPECT_EQ(motion.Position(), 0);
    motion.EndDrag();
    motion.JumpTo(8);
    Fling(5, 0.25f);
    Run(2);
    EXPECT_EQ(motion.Position(), 9);
}

TEST_F(ScrollerMotionTest, WithoutInertiaALetGoStopsAndSnaps) {
    settings.inertia = false;
    Fling(2.2f, 0.25f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(motion.Position(), 2);
}

TEST_F(ScrollerMotionTest, WithoutSnapALetGoRestsWhereItStops) {
    settings.snap.Enable = false;
    settings.inertia = false;
    Fling(2.4f, 0.25f);
    Run(1);
    EXPECT_FLOAT_EQ(motion.Position(), 2.4f);
}

TEST_F(ScrollerMotionTest, WheelStepsMoveWithinTheEndsAndSnapOnceTheWheelRests) {
    motion.Wheel(1);
    motion.Wheel(1);
    EXPECT_EQ(motion.Position(), 2);
    motion.Wheel(-5);
    EXPECT_EQ(motion.Position(), 0);  // not beyond the head
    motion.Wheel(0.4f);               // a touchpad's part step
    motion.Advance(kFrame);           // the wheel moved this frame
    EXPECT_FALSE(motion.AutoScrolling());
    motion.Advance(kFrame);  // it rested
    EXPECT_TRUE(motion.AutoScrolling());
    Run(0.35f);
    EXPECT_FLOAT_EQ(motion.Position(), 0);
}

TEST_F(ScrollerMotionTest, AToldPositionBetweenItemsStays) {
    motion.JumpTo(2.5f);
    Run(1);
    EXPECT_FLOAT_EQ(motion.Position(), 2.5f);
    motion.ScrollTo(4.25f, 0.2f, engine::Ease::Linear);
    Run(1);
    EXPECT_FLOAT_EQ(motion.Position(), 4.25f);
}

TEST_F(ScrollerMotionTest, AnAnimatedScrollCallsBackOnceOnArrival) {
    int arrived = 0;
    motion.ScrollTo(5, 0.5f, engine::Ease::OutCubic, [&] { ++arrived; });
    Run(0.25f);
    EXPECT_EQ(arrived, 0);
    EXPECT_GT(motion.Position(), 2.5f);  // out-cubic is past half way at half the time
    Run(0.5f);
    EXPECT_EQ(arrived, 1);
    EXPECT_EQ(motion.Position(), 5);
}

TEST_F(ScrollerMotionTest, APressStopsAMovingListAndTheReleaseSnaps) {
    Fling(3, 0.25f);
    Run(0.1f);
    motion.Hold();
    EXPECT_EQ(motion.Velocity(), 0);
    const float held = motion.Position();
    Run(0.5f);
    EXPECT_EQ(motion.Position(), held);
    motion.Release();
    Run(0.5f);
    EXPECT_EQ(motion.Position(), std::round(held));
}

TEST_F(ScrollerMotionTest, AnEmptyListRestsAtZero) {
    motion.SetTotalCount(0);
    Fling(3, 0.25f);
    Run(2);
    EXPECT_FLOAT_EQ(motion.Position(), 0);
}

}  // namespace
