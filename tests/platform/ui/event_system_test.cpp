/*
 * Checks how pointer input finds its target and what buttons, sliders and triggers make of it.
 * Each test lays out overlapping images on an 800 × 600 scene, sends presses, moves, releases or
 * scrolls through the scene's helpers or the event system, and compares what the handlers
 * recorded. Draw order, canvas sorting, groups, masks and the active or enabled state decide which
 * object is hit; the event may then go to a parent that handles it. Points passed through Screen
 * are offsets from the canvas centre, while the slider test uses screen pixels directly.
 */
#include "platform/ui/event_system.h"

#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_trigger.h"
#include "platform/ui/rect_mask_2d.h"
#include "platform/ui/slider.h"
#include "tests/platform/ui/ui_scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::ui {
namespace {

using Pointer = testing::UiScene;

// Records which buttons were clicked, in order.
struct ClickLog {
    std::vector<std::string> clicks;
    // Adds a button whose handler captures this log and the object by reference. The log must
    // therefore stay in place, and the object alive, for as long as clicks can arrive.
    Button& Watch(GameObject& object) {
        auto& button = object.AddComponent<Button>();
        button.onClick.Subscribe([this, &object] { clicks.push_back(object.name()); });
        return button;
    }
};

TEST_F(Pointer, ClickGoesToTheTopMostTargetOnly) {
    ClickLog log;
    // Overlapping at the centre: B is the later sibling, so it is drawn on top.
    log.Watch(NewImage(*canvasObject, "A", {0, 0}, {200, 200}));
    // A covers x from -100 to 100 and B from -50 to 150, so the centre lies in both while -90 lies
    // in A alone.
    log.Watch(NewImage(*canvasObject, "B", {50, 0}, {200, 200}));
    Click(Screen({0, 0}));
    Click(Screen({-90, 0}));  // only A is there
    EXPECT_EQ(log.clicks, (std::vector<std::string>{"B", "A"}));
}

TEST_F(Pointer, HigherCanvasSortingOrderWinsOverLaterCanvases) {
    ClickLog log;
    // The backdrop's canvas is created later and covers the whole scene, but its order of 0 loses
    // to 5.
    canvasObject->GetComponent<Canvas>()->sortingOrder = 5;
    log.Watch(NewImage(*canvasObject, "Popup", {0, 0}, {100, 100}));
    GameObject& later = NewCanvas("Background", 0);
    log.Watch(NewImage(later, "Backdrop", {0, 0}, {800, 600}));
    Click(Screen({0, 0}));
    EXPECT_EQ(log.clicks, (std::vector<std::string>{"Popup"}));
}

TEST_F(Pointer, ClickOnAChildGraphicReachesTheButtonAbove) {
    ClickLog log;
    GameObject& button = NewImage(*canvasObject, "Play", {0, 0}, {200, 80});
    log.Watch(button);
    // The label is the graphic under the pointer but has no click handler, so the click has to
    // climb to its parent.
    NewImage(button, "Label", {0, 0}, {180, 60});
    Click(Screen({0, 0}));
    EXPECT_EQ(log.clicks, (std::vector<std::string>{"Play"}));
}

TEST_F(Pointer, GroupThatDoesNotBlockRaycastsLetsClicksThrough) {
    ClickLog log;
    log.Watch(NewImage(*canvasObject, "Under", {0, 0}, {200, 200}));
    GameObject& overlay = NewImage(*canvasObject, "Overlay", {0, 0}, {800, 600});
    log.Watch(overlay);
    auto& group = overlay.AddComponent<CanvasGroup>();
    group.blocksRaycasts = false;
    Click(Screen({0, 0}));
    EXPECT_EQ(log.clicks, (std::vector<std::string>{"Under"}));
    // At x = 300 only the overlay is present, since Under ends at 100, so a raycast that passes
    // through the overlay finds nothing.
    EXPECT_FALSE(engine.GetSubsystem<EventSystem>().RaycastAt(Screen({300, 0})));
}

TEST_F(Pointer, RaycastTargetOffAndHiddenObjectsAreSkipped) {
    ClickLog log;
    log.Watch(NewImage(*canvasObject, "Under", {0, 0}, {200, 200}));
    // The decoration is drawn above Under and would take the hit if it were still a raycast
    // target.
    NewImage(*canvasObject, "Decoration", {0, 0}, {200, 200}).GetComponent<Image>()->raycastTarget =
        false;
    GameObject& hidden = NewImage(*canvasObject, "Hidden", {0, 0}, {200, 200});
    log.Watch(hidden);
    hidden.SetActive(false);
    Click(Screen({0, 0}));
    EXPECT_EQ(log.clicks, (std::vector<std::string>{"Under"}));
}

TEST_F(Pointer, DisabledCanvasTakesItsWholeTreeOutOfRaycasts) {
    ClickLog log;
    log.Watch(NewImage(*canvasObject, "Game", {0, 0}, {800, 600}));
    GameObject& result = NewCanvas("Result", 1);
    log.Watch(NewImage(result, "Panel", {0, 0}, {400, 400}));
    auto& resultCanvas = *result.GetComponent<Canvas>();
    // The higher canvas covers the centre, so the first click reaches Game only because the whole
    // Result tree is out of play. Enabling it again gives the second click to Panel.
    resultCanvas.SetEnabled(false);
    Click(Screen({0, 0}));
    resultCanvas.SetEnabled(true);
    Click(Screen({0, 0}));
    EXPECT_EQ(log.clicks, (std::vector<std::string>{"Game", "Panel"}));
}

TEST_F(Pointer, ButtonDestroyedWhilePressedIsNeverClicked) {
    ClickLog log;
    GameObject& doomed = NewImage(*canvasObject, "Doomed", {0, 0}, {100, 100});
    log.Watch(doomed);
    Press(Screen({0, 0}));
    engine.Destroy(doomed);
    // A frame runs between the destruction and the release, so the release has to cope with a
    // pressed object that no longer exists.
    engine.Step();
    Release(Screen({0, 0}));
    EXPECT_TRUE(log.clicks.empty());
}

TEST_F(Pointer, DestroyedCanvasIsForgotten) {
    ClickLog log;
    GameObject& popup = NewCanvas("Popup", 3);
    log.Watch(NewImage(popup, "Close", {0, 0}, {100, 100}));
    engine.Destroy(popup);
    // The click comes a frame after the canvas was destroyed, so neither the canvas nor its button
    // may still be found by a raycast.
    engine.Step();
    Click(Screen({0, 0}));
    EXPECT_TRUE(log.clicks.empty());
}

TEST_F(Pointer, ButtonRaisesOnClickOncePerCompletedClick) {
    int clicks = 0;
    auto& button = NewImage(*canvasObject, "Button", {0, 0}, {100, 100}).AddComponent<Button>();
    button.onClick.Subscribe([&] { ++clicks; });

    Press(Screen({0, 0}));
    engine.RunFrames(10);  // held: no repeats
    Release(Screen({0, 0}));
    engine.RunFrames(3);
    EXPECT_EQ(clicks, 1);

    Press(Screen({0, 0}));
    Release(Screen({300, 0}));  // released elsewhere
    EXPECT_EQ(clicks, 1);

    button.interactable = false;
    Click(Screen({0, 0}));
    EXPECT_EQ(clicks, 1);

    button.interactable = true;
    // The button's own flag is on again, so it is the group on the same object that blocks this
    // click.
    button.gameObject().AddComponent<CanvasGroup>().interactable = false;
    Click(Screen({0, 0}));
    EXPECT_EQ(clicks, 1);
}

TEST_F(Pointer, ButtonTintsItsGraphicWhilePressed) {
    GameObject& object = NewImage(*canvasObject, "Button", {0, 0}, {100, 100});
    object.AddComponent<Button>();
    const Image& image = *object.GetComponent<Image>();
    Press(Screen({0, 0}));
    // The pressed look goes into the tint, which is kept apart from the image's own colour, so the
    // release can restore white without knowing that colour.
    EXPECT_LT(image.tint().r, 1);
    Release(Screen({0, 0}));
    EXPECT_EQ(image.tint(), Color::White());
    EXPECT_EQ(image.color, Color::White());  // the game's colour is left alone
}

TEST_F(Pointer, DraggingAcrossASliderSetsItsValue) {
    // A 200-unit track from x = 300 to 500 on screen.
    GameObject& object = NewImage(*canvasObject, "Slider", {0, 0}, {200, 20});
    auto& slider = object.AddComponent<Slider>();
    slider.SetRange(0, 10);
    std::vector<float> reported;
    slider.onValueChanged.Subscribe([&](float v) { reported.push_back(v); });

    // The press lands on the track's left end, which maps to the bottom of the range.
    Press({300, 300});
    EXPECT_FLOAT_EQ(slider.value(), 0);
    for (float x : {320.0f, 380.0f, 450.0f})
        MoveTo({x, 305});
    // The last move is 150 units into the 200-unit track, so the value is 150 / 200 × 10 = 7.5.
    // The y of 305 plays no part in it.
    EXPECT_FLOAT_EQ(slider.value(), 7.5f);
    MoveTo({700, 300});  // past the end
    EXPECT_FLOAT_EQ(slider.value(), 10);
    Release({700, 300});
    EXPECT_EQ(reported.back(), 10);

    slider.SetWholeNumbers(true);
    // 57 of 200 units would be 2.85, which whole numbers round to 3.
    Press({357, 300});
    EXPECT_FLOAT_EQ(slider.value(), 3);
    Release({357, 300});
}

TEST_F(Pointer, DragTakenByAParentCancelsTheClickUnderIt) {
    // A list row button inside a draggable list: scrolling the list must not press the row.
    GameObject& list = NewImage(*canvasObject, "List", {0, 0}, {400, 400});
    auto& trigger = list.AddComponent<EventTrigger>();
    std::vector<std::string> events;
    trigger.onBeginDrag.Subscribe([&](const PointerEventData&) { events.push_back("begin"); });
    // Only the vertical delta is recorded, cut to an integer so that the expected strings are
    // exact.
    trigger.onDrag.Subscribe([&](const PointerEventData& e) {
        events.push_back("drag " + std::to_string(static_cast<int>(e.delta.y)));
    });
    trigger.onEndDrag.Subscribe([&](const PointerEventData&) { events.push_back("end"); });
    int rowClicks = 0;
    auto& row = NewImage(list, "Row", {0, 0}, {400, 100}).AddComponent<Button>();
    row.onClick.Subscribe([&] { ++rowClicks; });

    Press(Screen({0, 0}));
    MoveTo(Screen({0, 5}));  // within the threshold: no drag yet
    MoveTo(Screen({0, 30}));
    // The list has taken the drag by now, so the row gives up its pressed state before the pointer
    // is released.
    EXPECT_FALSE(row.isPressed());
    MoveTo(Screen({0, 40}));
    Release(Screen({0, 40}));
    EXPECT_EQ(rowClicks, 0);
    // Deltas count from the previous pointer position, not from the press: 30 - 5 = 25, then 40 -
    // 30 = 10. The move that crosses the threshold raises both the begin and the first drag.
    EXPECT_EQ(events, (std::vector<std::string>{"begin", "drag 25", "drag 10", "end"}));
}

TEST_F(Pointer, MaskedRowsOutsideTheViewportTakeNoClicks) {
    GameObject& viewport = NewRect(*canvasObject, "Viewport", {0, 0}, {200, 100});
    viewport.AddComponent<RectMask2D>();
    ClickLog log;
    log.Watch(NewImage(viewport, "Row", {0, 80}, {200, 100}));  // mostly above the viewport
    // The row spans y from 30 to 130 and the viewport -50 to 50. This point is on the row but
    // outside the mask, while y = 40 is inside both.
    Click(Screen({0, 100}));
    EXPECT_TRUE(log.clicks.empty());
    Click(Screen({0, 40}));  // the row's lower edge is still visible
    EXPECT_EQ(log.clicks, (std::vector<std::string>{"Row"}));
}

TEST_F(Pointer, PointerOverUiIsReportedForGameCode) {
    NewImage(*canvasObject, "Panel", {0, 0}, {100, 100});
    auto& events = engine.GetSubsystem<EventSystem>();
    Press(Screen({0, 0}), 3);
    EXPECT_TRUE(events.IsPointerOverGameObject(3));
    // The pointer is still down, so the answer has to follow its current position and not the
    // object it pressed.
    MoveTo(Screen({300, 0}), 3);
    EXPECT_FALSE(events.IsPointerOverGameObject(3));
    EXPECT_FALSE(events.IsPointerOverGameObject(7));  // no such touch
}

TEST_F(Pointer, ScrollGoesToTheHandlerUnderThePointer) {
    auto& trigger =
        NewImage(*canvasObject, "List", {0, 0}, {100, 100}).AddComponent<EventTrigger>();
    Vector2 scrolled{0, 0};
    trigger.onScroll.Subscribe([&](const PointerEventData& e) { scrolled += e.scrollDelta; });
    auto& events = engine.GetSubsystem<EventSystem>();
    // Posted scrolls are read after the step below. Only the first lies on the 100-unit list, so
    // the sum stays at -2.
    events.PostScroll(Screen({0, 0}), {0, -2});
    events.PostScroll(Screen({300, 0}), {0, -5});  // off the list
    engine.Step();
    EXPECT_EQ(scrolled, (Vector2{0, -2}));
}

}  // namespace
}  // namespace engine::ui
