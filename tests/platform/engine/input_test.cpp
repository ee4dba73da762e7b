// Input stamped with its moments: what a frame's state says, and what its timeline says about
// any moment of the frame.

#include "platform/engine/input.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

InputEvent Stamped(InputEvent::Type type, double at, float x = 0, KeyCode key = KeyCode::None) {
    InputEvent event{type};
    event.position = {x, 0};
    event.key = key;
    event.time = at;
    return event;
}

InputEvent Tap(bool down, double at) {
    return Stamped(down ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp, at, 0,
                   KeyCode::RightArrow);
}

TEST(InputTimeline, APointerPressedInsideTheFrameReadsItsPressBeforeIt) {
    Input input;
    input.BeginFrame(0.1);
    input.Push(Stamped(InputEvent::Type::PointerMove, 0.11, 5));   // hovering first
    input.Push(Stamped(InputEvent::Type::PointerDown, 0.15, 10));  // then pressed
    input.Push(Stamped(InputEvent::Type::PointerMove, 0.18, 30));
    input.BeginFrame(0.2);
    struct Case {
        double at;
        float x;
    };
    for (const Case& c : {Case{0.105, 10}, {0.12, 5}, {0.15, 10}, {0.17, 10}, {0.19, 30}}) {
        EXPECT_EQ(input.PointerPositionAt(0, c.at).x, c.x) << "at " << c.at;
    }
    EXPECT_EQ(input.PressPosition(0).x, 10);
    EXPECT_EQ(input.mousePosition().x, 30);
    input.BeginFrame(0.3);
    EXPECT_EQ(input.PointerPositionAt(0, 0.25).x, 30) << "a still pointer stays where it was";
    EXPECT_EQ(input.PressPosition(0).x, 30) << "no press this frame: where it is";
}

TEST(InputTimeline, TapsInsideOneFrameAreEachOnItsMoment) {
    Input input;
    for (double at : {0.02, 0.04, 0.06}) {
        input.Push(Tap(true, at));
        input.Push(Tap(false, at + 0.005));
    }
    input.BeginFrame(0.1);
    EXPECT_EQ(input.KeyPressesBetween(KeyCode::RightArrow, 0, 0.1), 3);
    EXPECT_EQ(input.KeyPressesBetween(KeyCode::RightArrow, 0.03, 0.05), 1);
    EXPECT_TRUE(input.KeyHeldAt(KeyCode::RightArrow, 0.042));
    EXPECT_FALSE(input.KeyHeldAt(KeyCode::RightArrow, 0.05));
    EXPECT_TRUE(input.GetKeyDown(KeyCode::RightArrow)) << "the frame sees the press";
    // The frame's state takes the release a frame late, so the press was seen; the timeline
    // counts none of the taps again.
    input.BeginFrame(0.2);
    EXPECT_TRUE(input.GetKeyUp(KeyCode::RightArrow));
    EXPECT_EQ(input.KeyPressesBetween(KeyCode::RightArrow, 0, 0.2), 0);
    EXPECT_FALSE(input.KeyHeldAt(KeyCode::RightArrow, 0.15));
}

// A reader that took the last frame's presses up to its end takes an unstamped press (or one
// stamped before the frame) as this frame's.
TEST(InputTimeline, AnUnstampedPressCountsAfterTheLastFramesEnd) {
    Input input;
    input.BeginFrame(0.1);
    InputEvent press{InputEvent::Type::KeyDown};
    press.key = KeyCode::RightArrow;
    input.Push(press);
    input.Push(Tap(true, 0.05));  // stamped within the last frame, polled late
    input.BeginFrame(0.2);
    EXPECT_EQ(input.KeyPressesBetween(KeyCode::RightArrow, 0.1, 0.2), 1)
        << "one press: the second down of a held key is no press";
    EXPECT_TRUE(input.KeyHeldAt(KeyCode::RightArrow, 0.1 + 1e-3));
}

TEST(InputTimeline, EventsStampedLaterWaitAndAForgottenPlanNeverComes) {
    Input input;
    input.Push(Stamped(InputEvent::Type::PointerMove, 0.25, 1));
    input.Push(Stamped(InputEvent::Type::PointerMove, 0.35, 2));
    input.BeginFrame(0.1);
    EXPECT_EQ(input.mousePosition().x, 0);
    input.BeginFrame(0.3);
    EXPECT_EQ(input.mousePosition().x, 1);
    input.ForgetQueuedAfter(0.3);
    input.BeginFrame(0.4);
    EXPECT_EQ(input.mousePosition().x, 1);
}

TEST(InputTimeline, TheLastDeviceUsedIsTheLatestEventsOwn) {
    Input input;
    EXPECT_EQ(input.lastDevice(), InputDevice::Pointer);
    struct Case {
        InputEvent event;
        InputDevice device;
    };
    const Case cases[] = {
        {Stamped(InputEvent::Type::KeyDown, 0.01, 0, KeyCode::LeftArrow), InputDevice::Keyboard},
        {Stamped(InputEvent::Type::KeyDown, 0.02, 0, KeyCode::GamepadA), InputDevice::Gamepad},
        {Stamped(InputEvent::Type::PointerDown, 0.03, 4), InputDevice::Pointer},
        {Stamped(InputEvent::Type::KeyDown, 0.04, 0, KeyCode::GamepadLeft), InputDevice::Gamepad},
    };
    double frameEnd = 0.01;
    for (const Case& c : cases) {
        input.Push(c.event);
        input.BeginFrame(frameEnd);
        EXPECT_EQ(input.lastDevice(), c.device) << "after the event at " << c.event.time;
        frameEnd += 0.01;
    }
}

}  // namespace
}  // namespace engine
