/*
 * Checks how a screen-scaled canvas turns window pixels into canvas units, and which sorting order
 * a canvas inside another one uses. The scale formula is tested on its own first. A fixture then
 * builds a height-matched canvas with one anchored badge and reads its corners back at two window
 * sizes, with no frame run between resizing and reading. The last test needs no scaler and only
 * compares the orders of two nested canvases.
 */
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/rect_transform.h"

#include "platform/engine/engine.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine::ui {
namespace {

TEST(CanvasScalerMath, BlendsWidthAndHeightRatiosGeometrically) {
    const Vector2 reference{1080, 1920};
    EXPECT_FLOAT_EQ(ScaleWithScreenSize({1080, 1920}, reference, 0.5f), 1);
    // Both ratios are 0.5 here, so the match weight cannot change the result.
    EXPECT_FLOAT_EQ(ScaleWithScreenSize({540, 960}, reference, 0.3f), 0.5f);
    EXPECT_NEAR(ScaleWithScreenSize({1920, 1080}, reference, 0), 1920.0f / 1080, 1e-5f);
    EXPECT_NEAR(ScaleWithScreenSize({1920, 1080}, reference, 1), 1080.0f / 1920, 1e-5f);
    // The ratios 1.778 and 0.5625 are reciprocals, so an even geometric blend gives 1, where an
    // arithmetic mean would give about 1.17.
    EXPECT_NEAR(ScaleWithScreenSize({1920, 1080}, reference, 0.5f), 1, 1e-5f);
    EXPECT_FLOAT_EQ(ScaleWithScreenSize({0, 1080}, reference, 0.5f), 1);  // minimised window
}

// A portrait layout for 1080 × 1920 with a 100-unit badge in the top-right corner.
class ScaledCanvas : public ::testing::Test {
  protected:
    ScaledCanvas() {
        GameObject& object = engine.CreateGameObject("Canvas");
        canvasRect = &object.AddComponent<RectTransform>();
        object.AddComponent<Canvas>();
        auto& scaler = object.AddComponent<CanvasScaler>();
        scaler.uiScaleMode = ScaleMode::ScaleWithScreenSize;
        scaler.referenceResolution = {1080, 1920};
        // A match of 1 follows height alone, which is why the canvas stays 1920 units tall
        // whatever the window's width.
        scaler.matchWidthOrHeight = 1;
        badge = &object.CreateChild("Badge").AddComponent<RectTransform>();
        badge->SetAnchorMin({1, 1});
        badge->SetAnchorMax({1, 1});
        badge->SetPivot({1, 1});
        badge->SetSizeDelta({100, 100});
    }

    Engine engine;
    RectTransform* canvasRect;
    RectTransform* badge;
};

TEST_F(ScaledCanvas, UiKeepsItsProportionsAtTwoWindowSizes) {
    struct Window {
        int width, height;
        float scale;
    };
    for (const Window w : {Window{540, 960, 0.5f}, Window{1200, 2400, 1.25f}}) {
        SCOPED_TRACE(w.width);
        engine.screen().width = w.width;
        engine.screen().height = w.height;
        EXPECT_NEAR(canvasRect->rect().height, 1920, 1e-3f);
        const auto corners = badge->GetWorldCorners();
        EXPECT_NEAR(corners[2].x, static_cast<float>(w.width), 1e-3f);
        EXPECT_NEAR(corners[2].y, static_cast<float>(w.height), 1e-3f);
        // At 1200 × 2400 the scale is 2400 / 1920 = 1.25, so the 100-unit badge covers 125 pixels.
        EXPECT_NEAR(corners[2].x - corners[0].x, 100 * w.scale, 1e-3f);
    }
}

TEST(NestedCanvas, OverridesTheSortingOrderOnlyWhenAsked) {
    Engine engine;
    GameObject& root = engine.CreateGameObject("Root");
    root.AddComponent<RectTransform>();
    root.AddComponent<Canvas>().sortingOrder = 4;
    GameObject& inner = root.CreateChild("Inner");
    inner.AddComponent<RectTransform>();
    auto& nested = inner.AddComponent<Canvas>();
    nested.sortingOrder = 9;
    EXPECT_FALSE(nested.isRootCanvas());
    // Without the override the nested canvas reports its root's 4 and its own 9 has no effect.
    EXPECT_EQ(nested.effectiveSortingOrder(), 4);
    nested.overrideSorting = true;
    EXPECT_EQ(nested.effectiveSortingOrder(), 9);
}

}  // namespace
}  // namespace engine::ui
