// A label over a gallery point, seen from near to beyond its reach: it never shrinks below a
// readable size, and fades out toward its greatest distance instead.

#include "progression/gallery/world_label.h"

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/graphics/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_kit.h"
#include "platform/ui/ui_layout.h"

#include <gtest/gtest.h>

namespace {

// An anchor is moved straight away from the tagged main camera, and after one engine step per
// distance the label's scale and its canvas group's alpha are read back. One label lives through
// the whole table, so each row starts from the state the row before left. Nearness shows in the
// scale only between two bounds; past the lower bound it is the alpha that changes.
TEST(WorldLabel, StaysReadableAndFadesOutTowardItsReach) {
    engine::Engine engine;
    WorldLabel* label = nullptr;
    engine::Transform* anchor = nullptr;
    engine.Build([&] {
        engine::GameObject& eye = engine.CreateGameObject("Camera");
        eye.SetTag("MainCamera");
        eye.AddComponent<engine::Camera>();
        anchor = &engine.CreateGameObject("Anchor").transform();
        engine::GameObject& canvas = engine.CreateGameObject("Canvas");
        engine::ui::kit::MakeScreenCanvas(canvas, 0, engine::ui::kit::DefaultTheme());
        engine::GameObject& element = engine::ui::kit::AddRect(
            canvas, "Label", engine::ui::kit::Pinned({0, 0}, {0, 0}, {100, 30}));
        element.AddComponent<engine::ui::CanvasGroup>();
        label = &element.AddComponent<WorldLabel>();
        label->anchor = *anchor;
    });
    struct Case {
        float distance;
        float scale;  // 0: not checked
        float alpha;
    };
    // Reference 6, reach 28, fading from 21.
    const Case cases[] = {{3, 1.4f, 1},  {6, 1, 1},           {12, 0.7f, 1},
                          {21, 0.7f, 1}, {24.5f, 0.7f, 0.5f}, {30, 0, 0}};
    // Plain proportion to the reference would give 6 / 3 = 2 at distance 3 and 6 / 12 = 0.5 at 12;
    // the rows expect the bounds 1.4 and 0.7 instead. At 24.5 the alpha is (28 - 24.5) / (28 - 21)
    // = 0.5.
    for (const Case& c : cases) {
        anchor->SetPosition({0, 0, c.distance});
        engine.Step();
        const auto* group = label->gameObject().GetComponent<engine::ui::CanvasGroup>();
        EXPECT_NEAR(group->alpha(), c.alpha, 0.01f) << c.distance;
        if (c.scale > 0) {
            EXPECT_NEAR(label->transform().localScale().x, c.scale, 0.01f) << c.distance;
        }
    }
}

}  // namespace
