/*
 * Drives a scroller inside a live UI scene with pointer drags, wheel steps, scrollbar changes and
 * an animated scroll, then reads back its position, the values it reports and the scrollbar. The
 * fixture wires viewport, listener and scrollbar before the first engine step, so each test starts
 * from a connected list.
 */
#include "framework/ui/scroller.h"

#include "platform/ui/event_system.h"
#include "platform/ui/scrollbar.h"
#include "tests/platform/ui/ui_scene.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Kivomar::Framework::Scroller;

// A list 200 × 300 in the middle of the screen, three items to a viewport, ten items.
class ScrollerTest : public engine::ui::testing::UiScene {
  protected:
    ScrollerTest() {
        engine::GameObject& list = NewImage(*canvasObject, "List", {0, 0}, {200, 300});
        scroller = &list.AddComponent<Scroller>();
        scroller->viewport = list.GetComponent<engine::ui::RectTransform>();
        scroller->scrollSensitivity = 3;
        scroller->SetTotalCount(10);
        scroller->OnValueChanged([this](float p) { reported.push_back(p); });
        engine::GameObject& bar = NewImage(*canvasObject, "Bar", {150, 0}, {20, 300});
        scroller->scrollbar = &bar.AddComponent<engine::ui::Scrollbar>();
        engine.Step();
    }

    Scroller* scroller = nullptr;
    std::vector<float> reported;
};

// One item is 300 / 3 = 100 units, so a drag of 100 moves the list by 1, and the scrollbar shows 1
// of the 9 steps between the first and the last item.
TEST_F(ScrollerTest, DraggingUpAThirdOfTheViewportShowsTheNextItem) {
    Press(Screen({0, 0}));
    MoveTo(Screen({0, 50}));
    MoveTo(Screen({0, 100}));
    EXPECT_NEAR(scroller->Position(), 1, 1e-4f);
    EXPECT_NEAR(reported.back(), 1, 1e-4f);
    EXPECT_NEAR(scroller->scrollbar->value(), 1.0f / 9, 1e-4f);
    Release(Screen({0, 100}));
    engine.RunFor(3);
    EXPECT_GT(scroller->Position(), 1);  // flung on, then snapped
    // Truncation leaves a float unchanged only if it is whole, so this checks that the list rests
    // on an item.
    EXPECT_EQ(scroller->Position(), static_cast<float>(static_cast<int>(scroller->Position())));
}

TEST_F(ScrollerTest, AWheelStepDownShowsTheNextItemAndUpStopsAtTheHead) {
    auto& events = engine.GetSubsystem<engine::ui::EventSystem>();
    events.PostScroll(Screen({0, 0}), {0, -1});
    engine.Step();
    EXPECT_EQ(scroller->Position(), 1);
    // Three steps up from item 1 would end at -2; the wheel stops at 0.
    events.PostScroll(Screen({0, 0}), {0, 3});
    engine.Step();
    EXPECT_EQ(scroller->Position(), 0);
}

TEST_F(ScrollerTest, ANotDraggableScrollerIgnoresDragsAndTheWheel) {
    scroller->draggable = false;
    Press(Screen({0, 0}));
    MoveTo(Screen({0, 100}));
    Release(Screen({0, 100}));
    engine.GetSubsystem<engine::ui::EventSystem>().PostScroll(Screen({0, 0}), {0, -1});
    engine.Step();
    EXPECT_EQ(scroller->Position(), 0);
}

TEST_F(ScrollerTest, MovingTheScrollbarMovesTheList) {
    scroller->scrollbar->SetValue(1);
    // No engine step runs in between, so the move and the report both happen within SetValue. The
    // bar's 1 stands for the last index, 10 - 1.
    EXPECT_EQ(scroller->Position(), 9);
    EXPECT_EQ(reported.back(), 9);
}

TEST_F(ScrollerTest, AnAnimatedScrollRunsOnRealTimeWhileTheGameIsFrozen) {
    engine.SetTimeScale(0);
    bool arrived = false;
    scroller->ScrollTo(4, 0.5f, [&] { arrived = true; });
    engine.RunFor(0.6);
    EXPECT_TRUE(arrived);
    EXPECT_EQ(scroller->Position(), 4);
}

}  // namespace
