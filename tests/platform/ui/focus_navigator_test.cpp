/*
 * Drives keyboard and gamepad navigation through a whole engine and checks where the focus lands
 * and which buttons get pressed. A test lays controls out on the 800 × 600 canvas, then sends keys
 * through the input queue and steps frames, so FocusNavigator sees them as it would in a running
 * program. Results come back two ways: the navigator is asked for its focused control and ring
 * rect, and button presses collect by name in a shared list. Order matters throughout, because the
 * first key after the ring is hidden brings the ring up without moving or pressing.
 */
#include "platform/ui/focus_navigator.h"

#include "platform/ui/button.h"
#include "platform/ui/draw_list.h"
#include "platform/ui/graphic.h"
#include "platform/ui/slider.h"
#include "tests/platform/ui/ui_scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::ui {
namespace {

class Keys : public testing::UiScene {
  protected:
    // The object's name doubles as its identity in the checks: Focused() returns it and a press
    // appends it to clicks, so names within a test should differ.
    Button& AddButton(GameObject& parent, const std::string& name, Vector2 center,
                      Vector2 size = {100, 40}) {
        GameObject& object = NewImage(parent, name, center, size);
        auto& button = object.AddComponent<Button>();
        button.onClick.Subscribe([this, name] { clicks.push_back(name); });
        return button;
    }

    // Down and up go in separate frames, so a repeated key counts as a new press. Two frames have
    // run by the time this returns.
    void Key(KeyCode key) {
        engine.input().Push({InputEvent::Type::KeyDown, 0, {0, 0}, key});
        engine.Step();
        engine.input().Push({InputEvent::Type::KeyUp, 0, {0, 0}, key});
        engine.Step();
    }

    // An empty string stands for no focus, so a failed expectation prints a name instead of
    // dereferencing null.
    std::string Focused() {
        Component* focused = engine.GetSubsystem<FocusNavigator>().focused();
        return focused != nullptr ? focused->gameObject().name() : "";
    }

    // The keys' focus walks these: a row of three, and one under the middle.
    void BuildGrid() {
        AddButton(*canvasObject, "Left", {-200, 100});
        AddButton(*canvasObject, "Middle", {0, 100});
        AddButton(*canvasObject, "Right", {200, 100});
        // Set 20 units off Middle's column, so the vertical moves must pick the nearest control,
        // not an exactly aligned one. Going up, Middle is 20 units to the side, Right 180 and Left
        // 220.
        AddButton(*canvasObject, "Below", {20, -100});
    }

    std::vector<std::string> clicks;
};

TEST_F(Keys, TheFirstKeyOnlyShowsTheFocusThenTabWalksInReadingOrder) {
    BuildGrid();
    engine.Step();
    EXPECT_FALSE(engine.GetSubsystem<FocusNavigator>().ringRect());
    Key(KeyCode::Tab);
    EXPECT_EQ(Focused(), "Left");
    std::vector<std::string> walked;
    for (int i = 0; i < 4; ++i) {
        Key(KeyCode::Tab);
        walked.push_back(Focused());
    }
    // Reading order is top row first, left to right, then the lower row; the fourth Tab wraps from
    // Below to Left.
    EXPECT_EQ(walked, (std::vector<std::string>{"Middle", "Right", "Below", "Left"}));
    EXPECT_TRUE(clicks.empty());
}

TEST_F(Keys, ArrowsAndThePadMoveToTheNearestControlThatWay) {
    BuildGrid();
    Key(KeyCode::Tab);  // shows the ring on Left
    struct Move {
        KeyCode key;
        const char* lands;
    };
    // The repeated DownArrow and the RightArrow on Right have nothing further that way, so the
    // focus stays put: arrows don't wrap as Tab does.
    const Move moves[] = {{KeyCode::RightArrow, "Middle"},  {KeyCode::DownArrow, "Below"},
                          {KeyCode::DownArrow, "Below"},    {KeyCode::GamepadUp, "Middle"},
                          {KeyCode::GamepadRight, "Right"}, {KeyCode::RightArrow, "Right"},
                          {KeyCode::LeftArrow, "Middle"}};
    for (const Move& move : moves) {
        Key(move.key);
        EXPECT_EQ(Focused(), move.lands);
    }
}

TEST_F(Keys, ReturnSpaceAndPadAPressTheFocusedControl) {
    BuildGrid();
    Key(KeyCode::Return);  // shows the ring; presses nothing yet
    EXPECT_TRUE(clicks.empty());
    Key(KeyCode::Return);
    Key(KeyCode::RightArrow);
    Key(KeyCode::Space);
    Key(KeyCode::RightArrow);
    Key(KeyCode::GamepadA);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Left", "Middle", "Right"}));
}

TEST_F(Keys, TheScreensDefaultTakesTheFocusAndTheRingSurroundsIt) {
    BuildGrid();
    // Reading order would give Left, which sits higher, so landing on Play shows that isDefault
    // wins.
    AddButton(*canvasObject, "Play", {0, 0}, {160, 60}).isDefault = true;
    Key(KeyCode::Tab);
    EXPECT_EQ(Focused(), "Play");
    const std::optional<Rect> ring = engine.GetSubsystem<FocusNavigator>().ringRect();
    ASSERT_TRUE(ring);
    // Play is centred on the screen at (400, 300), so its left edge is 400 - 80 = 320 and its
    // lower bound 300 - 30 = 270.
    EXPECT_EQ(*ring, (Rect{320, 270, 160, 60}));
    // The ring is drawn over everything, a little outside the control.
    const std::vector<DrawItem> items = CollectDrawItems(engine);
    ASSERT_FALSE(items.empty());
    const DrawItem& top = items.back();
    EXPECT_EQ(top.graphic->gameObject().name(), "Ring");
    const Rect drawn = ScreenBounds(top.graphic->rectTransform().GetWorldCorners());
    EXPECT_LT(drawn.x, 320);
    EXPECT_GT(drawn.x + drawn.width, 480);
    // As the topmost graphic, a ring that took raycasts would swallow pointer presses meant for
    // the control beneath it.
    EXPECT_FALSE(top.graphic->raycastTarget);
}

TEST_F(Keys, APopupOverTheScreenKeepsTheFocusAndEscPressesItsWayBack) {
    BuildGrid();
    Button& back = AddButton(*canvasObject, "Back", {-300, -250});
    back.isCancel = true;
    // Sorting order 5 puts this canvas above the root one at 0, whose controls, Back included,
    // must stay out of the Tab walk.
    GameObject& popup = NewCanvas("Popup", 5);
    NewImage(popup, "Dim", {0, 0}, {800, 600});  // takes every press under the card
    AddButton(popup, "Yes", {-80, 0});
    AddButton(popup, "No", {80, 0}).isCancel = true;
    Key(KeyCode::Tab);
    std::vector<std::string> walked{Focused()};
    for (int i = 0; i < 3; ++i) {
        Key(KeyCode::Tab);
        walked.push_back(Focused());
    }
    EXPECT_EQ(walked, (std::vector<std::string>{"Yes", "No", "Yes", "No"}));
    Key(KeyCode::Escape);
    popup.SetActive(false);
    // With the popup inactive, the cancel button of the canvas below is reachable again, so the
    // same kind of key now presses Back instead of No.
    Key(KeyCode::GamepadB);
    EXPECT_EQ(clicks, (std::vector<std::string>{"No", "Back"}));
}

TEST_F(Keys, EscWithNoWayBackIsLeftForTheWindow) {
    BuildGrid();
    // Pushed by hand because Key() would also run the release frame, and GetKeyDown has to be read
    // in the frame of the press.
    engine.input().Push({InputEvent::Type::KeyDown, 0, {0, 0}, KeyCode::Escape});
    engine.Step();
    EXPECT_TRUE(engine.input().GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(clicks.empty());
}

TEST_F(Keys, AControlThatIsNotNavigableIsSkippedButStillTheWayBack) {
    AddButton(*canvasObject, "Play", {0, 0});
    Button& home = AddButton(*canvasObject, "Home", {-300, 250});
    home.navigable = false;
    home.isCancel = true;
    Key(KeyCode::Tab);
    Key(KeyCode::Tab);
    // Home lies up and to the left, so this would reach it if navigable were ignored.
    Key(KeyCode::LeftArrow);
    EXPECT_EQ(Focused(), "Play");
    Key(KeyCode::Escape);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Home"}));
}

TEST_F(Keys, AFocusedSliderTakesLeftAndRightAsSteps) {
    GameObject& object = NewImage(*canvasObject, "Volume", {0, 0}, {300, 30});
    auto& slider = object.AddComponent<Slider>();
    slider.SetValue(0.5f);
    AddButton(*canvasObject, "Back", {0, -100});
    Key(KeyCode::Tab);
    ASSERT_EQ(Focused(), "Volume");
    Key(KeyCode::RightArrow);
    Key(KeyCode::RightArrow);
    // A step is 0.05: two to the right take 0.5 to 0.6, and one back gives 0.55. Down is not a
    // step, so it moves the focus on to Back.
    EXPECT_FLOAT_EQ(slider.value(), 0.6f);
    Key(KeyCode::LeftArrow);
    EXPECT_FLOAT_EQ(slider.value(), 0.55f);
    Key(KeyCode::DownArrow);
    EXPECT_EQ(Focused(), "Back");
}

TEST_F(Keys, TheFocusLeavesAControlThatWentAwayAndThePointerHidesTheRing) {
    BuildGrid();
    Key(KeyCode::Tab);
    Key(KeyCode::RightArrow);
    ASSERT_EQ(Focused(), "Middle");
    canvasObject->transform().Find("Middle")->gameObject().SetActive(false);
    // The navigator needs a frame to notice that its control is inactive and choose another.
    engine.Step();
    EXPECT_EQ(Focused(), "Left");
    Click(Screen({200, 100}));
    EXPECT_FALSE(engine.GetSubsystem<FocusNavigator>().ringRect());
    // The press at Right's centre still reaches the button while hiding the ring, and the earlier
    // focus moves added no clicks.
    EXPECT_EQ(clicks, (std::vector<std::string>{"Right"}));
}

}  // namespace
}  // namespace engine::ui
