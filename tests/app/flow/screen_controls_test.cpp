// The controls a flow can tap are those a player could press: shown, interactable, on screen
// and not covered; they answer to their object's name or their text in any letter case.

#include "app/flow/screen_controls.h"

#include "platform/engine/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_kit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace engine::ui;
using engine::ui::kit::Centered;

// A bare engine with one empty menu canvas on an 800 by 600 screen and no game in it, so that the
// controls found are exactly those that a test adds.
class ScreenControlsTest : public ::testing::Test {
  protected:
    ScreenControlsTest() {
        engine.screen().width = 800;
        engine.screen().height = 600;
        menu = &Canvas("Menu", 0);
    }

    // A canvas with a higher order lies on top: the popup below uses 10 to cover the menu at 0.
    engine::GameObject& Canvas(std::string name, int order) {
        engine::GameObject& object = engine.CreateGameObject(std::move(name));
        kit::MakeScreenCanvas(object, order, theme);
        return object;
    }
    // `at` is measured from the centre of the parent, with y upwards. On this screen a button can
    // be seen for y between about -300 and 300.
    Button& AddButton(engine::GameObject& parent, std::string name, engine::Vector2 at,
                      std::string label) {
        return kit::AddButton(parent, std::move(name), Centered({0.5f, 0.5f}, at, {160, 50}),
                              std::move(label), theme.primaryButton);
    }
    std::vector<std::string> Names() {
        // One frame has to pass before the controls are asked for, so that the new objects have
        // been laid out.
        engine.Step();
        std::vector<std::string> names;
        for (const ScreenControl& control : VisibleControls(engine))
            names.push_back(control.object->name());
        return names;
    }

    engine::Engine engine;
    kit::Theme theme = kit::DefaultTheme();
    engine::GameObject* menu = nullptr;
};

TEST_F(ScreenControlsTest, OnlyControlsAPlayerCouldPressAreThere) {
    AddButton(*menu, "home", {0, 200}, "");
    kit::AddToggle(*menu, "sound", Centered({0.5f, 0.5f}, {0, 100}, {300, 40}), "Sound",
                   theme.toggle);
    AddButton(*menu, "hidden", {0, 0}, "Hidden").gameObject().SetActive(false);
    AddButton(*menu, "locked", {0, -60}, "Locked").interactable = false;
    // The lower edge of the screen is 300 below the centre, so at -900 the button lies wholly
    // outside.
    AddButton(*menu, "offscreen", {0, -900}, "Gone");
    // The backdrop added after it has the same centre and is larger, 200 by 80 against 160 by 50,
    // so no part of the button is left to press.
    AddButton(*menu, "covered", {-250, -200}, "Under");
    // A panel over it that stops presses, as a popup's backdrop does.
    kit::AddImage(*menu, "backdrop", Centered({0.5f, 0.5f}, {-250, -200}, {200, 80}),
                  engine::Color::Black())
        .raycastTarget = true;
    // The control added last comes first, as it is drawn on top: "sound" was added after "home".
    EXPECT_EQ(Names(), (std::vector<std::string>{"sound", "home"}));
}

TEST_F(ScreenControlsTest, AControlAnswersToItsNameOrItsTextInAnyCase) {
    AddButton(*menu, "settings", {0, 200}, "Options");
    AddButton(*menu, "Row 2", {0, 0}, "Harbor Lights");
    engine.Step();
    const std::vector<ScreenControl> controls = VisibleControls(engine);
    struct Case {
        const char* asked;
        const char* found;  // null: none
    };
    // The whole name or the whole text has to match, apart from case. So "Harbor" does not find
    // "Harbor Lights", and an empty question finds nothing.
    const Case cases[] = {
        {"settings", "settings"},
        {"SETTINGS", "settings"},
        {"options", "settings"},
        {"harbor lights", "Row 2"},
        {"row 2", "Row 2"},
        {"Harbor", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        const ScreenControl* control = FindControl(controls, c.asked);
        if (c.found == nullptr) {
            EXPECT_EQ(control, nullptr) << c.asked;
        } else {
            ASSERT_NE(control, nullptr) << c.asked;
            EXPECT_EQ(control->object->name(), c.found) << c.asked;
        }
    }
    // Text in quotes, then the object's name in brackets, in the same front-to-back order as the
    // list of controls.
    EXPECT_EQ(DescribeControls(controls), "\"Harbor Lights\" (Row 2), \"Options\" (settings)");
}

TEST_F(ScreenControlsTest, AScreenOnTopComesFirstAndCoversWhatIsUnderIt) {
    AddButton(*menu, "play", {0, 0}, "Play");
    AddButton(*menu, "back", {0, 200}, "Back");
    engine::GameObject& popup = Canvas("Popup", 10);
    // The shade reaches 60 above and below the centre. It therefore covers "play", which reaches
    // 25, and leaves "back" free, which starts at 175. "continue" is added to the popup after the
    // shade and lies on top of it.
    kit::AddImage(popup, "shade", Centered({0.5f, 0.5f}, {0, 0}, {400, 120}),
                  engine::Color::Black())
        .raycastTarget = true;
    AddButton(popup, "continue", {0, 0}, "Continue");
    EXPECT_EQ(Names(), (std::vector<std::string>{"continue", "back"}));
}

TEST_F(ScreenControlsTest, ATapAtTheControlsPointClicksIt) {
    Button& button = AddButton(*menu, "restart", {120, -80}, "Again");
    int clicks = 0;
    button.onClick.Subscribe([&] { ++clicks; });
    engine.Step();
    const auto controls = VisibleControls(engine);
    ASSERT_EQ(controls.size(), 1u);
    // Press and release go into separate frames, as with a real finger, and both at the point that
    // the control itself gave as its tap point.
    engine.input().Push({engine::InputEvent::Type::PointerDown, 0, controls[0].tapPoint});
    engine.Step();
    engine.input().Push({engine::InputEvent::Type::PointerUp, 0, controls[0].tapPoint});
    engine.Step();
    // Exactly one click, so neither the press nor the release alone may count as one.
    EXPECT_EQ(clicks, 1);
}

}  // namespace
