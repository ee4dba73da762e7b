// The kit's layout maths: how a screen canvas scales at each aspect ratio, where placements put
// their rects, and the slots a stack hands out.

#include "platform/ui/ui_layout.h"

#include "platform/ui/canvas.h"
#include "platform/ui/ui_kit.h"
#include "tests/platform/ui/ui_scene.h"

#include <gtest/gtest.h>

namespace engine::ui::kit {
namespace {

// Edges of an upright rectangle; the tests below use it for screen pixels.
struct Box {
    float left, bottom, right, top;
};

// Reads only two opposite corners, so the result describes the rect correctly only if it is not
// rotated.
Box WorldBox(RectTransform& rect) {
    const auto corners = rect.GetWorldCorners();
    return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
}

// Checks the edges one by one, so that a failure names both the case and the side that is off.
void ExpectBox(const Box& seen, const Box& expected, const std::string& what) {
    EXPECT_NEAR(seen.left, expected.left, 1e-2f) << what << ": left";
    EXPECT_NEAR(seen.bottom, expected.bottom, 1e-2f) << what << ": bottom";
    EXPECT_NEAR(seen.right, expected.right, 1e-2f) << what << ": right";
    EXPECT_NEAR(seen.top, expected.top, 1e-2f) << what << ": top";
}

TEST(ScreenCanvas, HoldsTheReferenceLayoutAtEveryAspectRatio) {
    struct Case {
        const char* what;
        int width, height;
        float scale;
        Vector2 canvas;  // canvas units
    };
    // A 1280 × 720 reference: landscape screens keep 720 units of height or 1280 of width,
    // whichever is scarcer; portrait ones the same reference upright.
    const Case cases[] = {
        {"16:9", 1280, 720, 1, {1280, 720}},
        {"16:9 large", 1920, 1080, 1.5f, {1280, 720}},
        {"4:3", 1024, 768, 0.8f, {1280, 960}},
        {"21:9", 2560, 1080, 1.5f, {1706.667f, 720}},
        {"portrait 9:16", 720, 1280, 1, {720, 1280}},
        {"portrait 9:16 large", 1080, 1920, 1.5f, {720, 1280}},
        {"portrait 3:4", 768, 1024, 0.8f, {960, 1280}},
        {"square", 800, 800, 0.625f, {1280, 1280}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new engine for each case keeps earlier canvases out, and the window size is set before
        // the canvas is made.
        Engine engine;
        engine.screen().width = c.width;
        engine.screen().height = c.height;
        Theme theme;
        GameObject& root = engine.CreateGameObject("Screen");
        Canvas& canvas = MakeScreenCanvas(root, 0, theme);
        // The smaller of the two ratios wins. For 4:3 they are 1024 / 1280 = 0.8 and 768 / 720 =
        // 1.07, so the scale is 0.8 and the canvas grows to 768 / 0.8 = 960 units high. For 3:4
        // the reference is turned to 720 × 1280, which gives 0.8 again and a width of 960.
        EXPECT_NEAR(canvas.scaleFactor(), c.scale, 1e-4f);
        EXPECT_NEAR(canvas.rootSize().x, c.canvas.x, 1e-2f);
        EXPECT_NEAR(canvas.rootSize().y, c.canvas.y, 1e-2f);

        // A badge 20 units in from the top-right corner, and a 720-unit square panel (the most
        // a screen may rely on in both orientations) centred: both whole on the screen.
        auto& badge = Place(root.CreateChild("Badge"), Pinned({1, 1}, {-20, -20}, {100, 50}));
        const float w = static_cast<float>(c.width), h = static_cast<float>(c.height);
        const float s = c.scale;
        // In canvas units the badge's far edges lie 20 + 100 = 120 and 20 + 50 = 70 from the
        // corner. At a scale of 1.5 on a 1920-pixel screen, its left edge is at 1920 - 180 = 1740.
        ExpectBox(WorldBox(badge), {w - 120 * s, h - 70 * s, w - 20 * s, h - 20 * s}, "badge");
        auto& panel = Place(root.CreateChild("Panel"), Centered({0.5f, 0.5f}, {0, 0}, {720, 720}));
        const Box box = WorldBox(panel);
        // Neither side of the canvas is below 720 units in the cases above, so the panel fits. The
        // small tolerance covers cases where it touches the screen's edges exactly.
        EXPECT_GE(box.left, -1e-3f);
        EXPECT_GE(box.bottom, -1e-3f);
        EXPECT_LE(box.right, w + 1e-3f);
        EXPECT_LE(box.top, h + 1e-3f);
    }
}

using Placements = testing::UiScene;

TEST_F(Placements, PutTheirRectsWhereTheirNamesSay) {
    // A 400 × 300 parent with its lower-left corner at the canvas centre (screen 400, 300).
    GameObject& parent = canvasObject->CreateChild("Parent");
    // Moving the pivot to the lower-left corner while the position stays at the centre makes the
    // parent span (400, 300) to (800, 600).
    Place(parent, Pinned({0.5f, 0.5f}, {0, 0}, {400, 300})).SetPivot({0, 0});
    struct Case {
        const char* what;
        Placement placement;
        Box expected;  // screen pixels
    };
    const Case cases[] = {
        {"centred on the top edge", Centered({0.5f, 1}, {0, -20}, {100, 40}), {550, 560, 650, 600}},
        {"pinned to the top-right corner",
         Pinned({1, 1}, {-10, -10}, {100, 40}),
         {690, 550, 790, 590}},
        {"pinned to the bottom-left corner",
         Pinned({0, 0}, {10, 10}, {100, 40}),
         {410, 310, 510, 350}},
        {"stretched over the right half, shrunk by 20",
         Stretched({0.5f, 0}, {1, 1}, {-20, -20}),
         {610, 310, 790, 590}},
        {"filling less 5", Filling(5), {405, 305, 795, 595}},
    };
    for (const Case& c : cases) {
        auto& rect = Place(parent.CreateChild(c.what), c.placement);
        // The right half spans x from 600 to 800 and y from 300 to 600. Shrinking by 20 in total
        // takes 10 off each side, giving 610 to 790 and 310 to 590. The filling case takes its 5
        // off every side instead.
        ExpectBox(WorldBox(rect), c.expected, c.what);
    }
}

TEST_F(Placements, StackHandsOutSlotsFromTheStartEdgeSpanningTheOtherAxis) {
    GameObject& parent = canvasObject->CreateChild("Parent");
    Place(parent, Pinned({0.5f, 0.5f}, {0, 0}, {400, 300})).SetPivot({0, 0});
    struct Case {
        Axis axis;
        Box first, second;
        float length;
    };
    // Padding 10, spacing 8; slots of 50 and 30.
    const Case cases[] = {
        {Axis::Vertical, {410, 540, 790, 590}, {410, 502, 790, 532}, 108},
        {Axis::Horizontal, {410, 310, 460, 590}, {468, 310, 498, 590}, 108},
    };
    for (const Case& c : cases) {
        const std::string what = c.axis == Axis::Vertical ? "column" : "row";
        // The stack carries the running position, so each case needs its own and the order of the
        // Next calls decides which slot comes first.
        Stack stack(c.axis, 10, 8);
        auto& first = Place(parent.CreateChild("First"), stack.Next(50));
        auto& second = Place(parent.CreateChild("Second"), stack.Next(30));
        // A column starts at the parent's top: 600 - 10 = 590 down to 540, then a gap of 8, then
        // 532 down to 502. A row starts at the left instead, with 410 to 460 and 468 to 498.
        ExpectBox(WorldBox(first), c.first, what + ", first");
        ExpectBox(WorldBox(second), c.second, what + ", second");
        // Padding counts at both ends and spacing only between slots: 10 + 50 + 8 + 30 + 10 = 108.
        EXPECT_FLOAT_EQ(stack.Length(), c.length) << what;
    }
    // With no slots there is no spacing to count, which leaves 10 + 10.
    EXPECT_FLOAT_EQ(Stack(Axis::Vertical, 10, 8).Length(), 20) << "an empty stack is its padding";
}

TEST(CenteredOffset, SpacesItemsEvenlyAboutTheMiddle) {
    struct Case {
        int index, count;
        float offset;
    };
    // Offsets follow (index - (count - 1) / 2) × 115. The first of two gives -0.5 × 115 = -57.5,
    // and a single item sits at 0. The halving must keep its fraction, or even counts would be off
    // centre.
    const Case cases[] = {{0, 1, 0}, {0, 2, -57.5f}, {1, 2, 57.5f}, {0, 3, -115}, {2, 3, 115}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(CenteredOffset(c.index, c.count, 115), c.offset)
            << c.index << "/" << c.count;
}

}  // namespace
}  // namespace engine::ui::kit
