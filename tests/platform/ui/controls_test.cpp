/*
 * Drives toggles, toggle groups and a scrollbar with simulated pointer input, and checks the alpha
 * that canvas groups hand to the draw list. The pointer tests place images on the scene's canvas,
 * add a control, then click or drag at points given relative to the canvas centre. The results are
 * read from the controls, their graphics and the collected draw items.
 */
#include "platform/ui/canvas_group.h"
#include "platform/ui/draw_list.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/toggle.h"
#include "platform/ui/toggle_group.h"
#include "tests/platform/ui/ui_scene.h"

#include <gtest/gtest.h>

namespace engine::ui {
namespace {

using Controls = testing::UiScene;

TEST_F(Controls, ToggleGroupKeepsExactlyOneOn) {
    auto& group = canvasObject->AddComponent<ToggleGroup>();
    auto& first = NewImage(*canvasObject, "First", {-100, 0}, {50, 50}).AddComponent<Toggle>();
    auto& second = NewImage(*canvasObject, "Second", {100, 0}, {50, 50}).AddComponent<Toggle>();
    first.SetGroup(&group);
    second.SetGroup(&group);
    // Turned on before subscribing, so the counter sees only the change that the group causes when
    // the second toggle is clicked.
    first.SetIsOn(true);
    int firstChanges = 0;
    first.onValueChanged.Subscribe([&](bool) { ++firstChanges; });

    Click(Screen({100, 0}));
    EXPECT_TRUE(second.isOn());
    EXPECT_FALSE(first.isOn());
    EXPECT_EQ(firstChanges, 1);

    Click(Screen({100, 0}));  // the only one on stays on
    EXPECT_TRUE(second.isOn());

    group.allowSwitchOff = true;
    Click(Screen({100, 0}));
    EXPECT_FALSE(group.AnyTogglesOn());
}

TEST_F(Controls, ToggleShowsItsCheckMarkOnlyWhileOn) {
    GameObject& object = NewImage(*canvasObject, "Toggle", {0, 0}, {50, 50});
    auto& toggle = object.AddComponent<Toggle>();
    Image& check = *NewImage(object, "Check", {0, 0}, {40, 40}).GetComponent<Image>();
    toggle.graphic = &check;
    toggle.SetIsOn(true);
    EXPECT_TRUE(check.enabled());
    // Skipping the notification must still update the graphic, or the check mark would disagree
    // with the toggle's state.
    toggle.SetIsOnWithoutNotify(false);
    EXPECT_FALSE(check.enabled());
}

TEST_F(Controls, DraggingTheScrollbarHandleMovesTheValueWithThePointer) {
    // A 200-wide track whose handle is a quarter of it: the handle travels 150 units.
    GameObject& bar = NewImage(*canvasObject, "Scrollbar", {0, 0}, {200, 20});
    GameObject& area = NewRect(bar, "Sliding Area", {0, 0}, {0, 0});
    area.GetComponent<RectTransform>()->FillParent();
    GameObject& handle = NewImage(area, "Handle", {0, 0}, {0, 0});
    auto& scrollbar = bar.AddComponent<Scrollbar>();
    scrollbar.handleRect = handle.GetComponent<RectTransform>();
    // At value 0 the handle's anchors run from 0 to the size, so a size of 0.25 puts its right
    // anchor at 0.25.
    scrollbar.SetSize(0.25f);
    scrollbar.SetValue(0);
    EXPECT_FLOAT_EQ(handle.GetComponent<RectTransform>()->anchorMax().x, 0.25f);

    // The handle spans -100 to -50, so this press grabs it off its centre at -75. The value then
    // follows the distance dragged: -80 to -5 is 75 of the 150 units of travel, or 0.5.
    Press(Screen({-80, 0}));
    MoveTo(Screen({-40, 0}));
    MoveTo(Screen({-5, 0}));
    Release(Screen({-5, 0}));
    EXPECT_NEAR(scrollbar.value(), 0.5f, 1e-5f);
    // The left anchor is the value times the free part of the track: 0.5 × (1 - 0.25) = 0.375.
    EXPECT_NEAR(handle.GetComponent<RectTransform>()->anchorMin().x, 0.375f, 1e-5f);
}

TEST_F(Controls, DrawListMultipliesGroupAlphasUnlessAGroupIgnoresItsParents) {
    GameObject& panel = NewImage(*canvasObject, "Panel", {0, 0}, {100, 100});
    panel.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    GameObject& icon = NewImage(panel, "Icon", {0, 0}, {10, 10});
    auto& iconGroup = icon.AddComponent<CanvasGroup>();
    iconGroup.SetAlpha(0.5f);

    // Finds the group alpha with which an object is drawn. The result is -1 when the object has no
    // draw item, which no expected alpha can match.
    auto alphaOf = [&](const GameObject& object) {
        for (const DrawItem& item : CollectDrawItems(engine)) {
            if (&item.graphic->gameObject() == &object) return item.group.alpha;
        }
        return -1.0f;
    };
    // The icon's 0.5 is multiplied by the panel's 0.5; once it ignores its parents only its own
    // 0.5 counts.
    EXPECT_FLOAT_EQ(alphaOf(icon), 0.25f);
    iconGroup.ignoreParentGroups = true;
    EXPECT_FLOAT_EQ(alphaOf(icon), 0.5f);
    // A disabled group no longer contributes, so the panel is drawn at full alpha although its
    // group still holds 0.5.
    panel.GetComponent<CanvasGroup>()->SetEnabled(false);
    EXPECT_FLOAT_EQ(alphaOf(panel), 1);
}

}  // namespace
}  // namespace engine::ui
