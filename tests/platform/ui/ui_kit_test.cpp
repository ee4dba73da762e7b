// Widgets built by the kit work through the event system: a press anywhere on a button, a toggle
// row or a slider's track reaches the control, and decorations never take it away.

#include "platform/ui/ui_kit.h"

#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/outline.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "tests/platform/ui/ui_scene.h"

#include <gtest/gtest.h>

namespace engine::ui::kit {
namespace {

class KitWidgets : public testing::UiScene {
  protected:
    Theme theme = DefaultTheme();
};

std::shared_ptr<Sprite> Dot() {
    return Sprite::Create(std::make_shared<Texture2D>(8, 8, Color32{255, 255, 255, 255}));
}

TEST_F(KitWidgets, ButtonTakesClicksOnItsFaceIconAndLabelOnly) {
    // 300 × 60 at the canvas centre: the icon sits at its left, the label fills the rest.
    Button& button = AddButton(*canvasObject, "Play", Centered({0.5f, 0.5f}, {0, 0}, {300, 60}),
                               "Play", theme.primaryButton, Dot());
    // A decoration drawn over its right end must not take the press.
    AddPanel(*canvasObject, "Badge", Centered({0.5f, 0.5f}, {140, 0}, {40, 40}), theme.panel);
    int clicks = 0;
    button.onClick.Subscribe([&] { ++clicks; });
    const Vector2 points[] = {{-130, 0}, {0, 0}, {140, 0}, {145, 25}};  // icon, label, badge, edge
    for (const Vector2 point : points)
        Click(Screen(point));
    EXPECT_EQ(clicks, 4);
    Click(Screen({0, 40}));  // above the face
    EXPECT_EQ(clicks, 4);
    EXPECT_NE(button.transform().Find("Icon"), nullptr);
    EXPECT_NE(button.transform().Find("Label"), nullptr);
}

TEST_F(KitWidgets, ToggleRowFlipsWherePressedAndShowsItsCheckWhileOn) {
    Toggle& toggle = AddToggle(*canvasObject, "Sound", Centered({0.5f, 0.5f}, {0, 0}, {300, 40}),
                               "Sound", theme.toggle);
    std::vector<bool> changes;
    toggle.onValueChanged.Subscribe([&](bool on) { changes.push_back(on); });
    auto* check = toggle.transform().Find("Box/Check")->gameObject().GetComponent<Text>();
    EXPECT_FALSE(check->enabled());
    Click(Screen({100, 0}));  // on the label
    EXPECT_TRUE(check->enabled());
    Click(Screen({-140, 0}));  // on the box
    Click(Screen({-110, 0}));  // in the gap between box and label
    EXPECT_EQ(changes, (std::vector<bool>{true, false, true}));
}

TEST_F(KitWidgets, SliderFollowsPressAndDragAlongItsTrack) {
    // A 400-wide row: a 110-unit label, then the track inset by half the 22-unit handle at each
    // end, so it runs from x -79 to 189.
    Slider& slider = AddSlider(*canvasObject, "Music", Centered({0.5f, 0.5f}, {0, 0}, {400, 40}),
                               "Music", theme.slider);
    Press(Screen({-79 + 0.75f * 268, 12}));  // off the thin bar, within the handle's height
    EXPECT_NEAR(slider.value(), 0.75f, 1e-3f);
    MoveTo(Screen({300, 0}));  // past the end
    Release(Screen({300, 0}));
    EXPECT_FLOAT_EQ(slider.value(), 1);
    Click(Screen({-150, 0}));  // on the label: nothing
    EXPECT_FLOAT_EQ(slider.value(), 1);
    // The handle sits at the value.
    const auto corners = slider.handleRect->GetWorldCorners();
    EXPECT_NEAR((corners[0].x + corners[2].x) / 2, Screen({189, 0}).x, 1e-2f);
}

TEST_F(KitWidgets, LabelEffectAddsAShadowOrAnOutline) {
    struct Case {
        TextEffect effect;
        size_t shadows;  // Shadow components, outlines included
        bool outline;
    };
    const Case cases[] = {{TextEffect::None, 0, false},
                          {TextEffect::Shadow, 1, false},
                          {TextEffect::Outline, 1, true}};
    for (const Case& c : cases) {
        Text& text = AddLabel(*canvasObject, "Caption", Filling(), "over a picture",
                              theme.body.WithEffect(c.effect));
        EXPECT_EQ(text.gameObject().GetComponents<Shadow>().size(), c.shadows);
        EXPECT_EQ(text.GetComponent<Outline>() != nullptr, c.outline);
        EXPECT_FALSE(text.raycastTarget);
    }
}

}  // namespace
}  // namespace engine::ui::kit
