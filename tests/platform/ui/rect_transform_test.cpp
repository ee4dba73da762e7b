/*
 * Checks how anchors, pivot, anchored position and size delta place a child rect inside its
 * parent, and that the placement holds when the parent is resized. Most tests set some of these
 * values on one shared child and compare its world corners with hand-worked numbers. Others go the
 * opposite way, reading offsets or the anchored position back after writing them by another route.
 * The last maps points into a rotated rect.
 */
#include "platform/ui/rect_transform.h"

#include "platform/engine/engine.h"

#include <gtest/gtest.h>

namespace engine::ui {
namespace {

// A 400 × 200 parent centred on the origin: it spans (-200, -100) to (200, 100).
class RectLayout : public ::testing::Test {
  protected:
    // The child keeps its default layout here, so each test sets whatever it depends on. Both
    // pointers refer to components that belong to objects of the fixture's engine.
    RectLayout() {
        GameObject& parentObject = engine.CreateGameObject("Parent");
        parent = &parentObject.AddComponent<RectTransform>();
        parent->SetSizeDelta({400, 200});
        child = &parentObject.CreateChild("Child").AddComponent<RectTransform>();
    }

    // Corner 0 is the bottom left and corner 2 the top right. Those two fix the whole box only
    // while the rect is not rotated.
    void ExpectCorners(Vector2 bottomLeft, Vector2 topRight) {
        const auto corners = child->GetWorldCorners();
        EXPECT_NEAR(corners[0].x, bottomLeft.x, 1e-3f);
        EXPECT_NEAR(corners[0].y, bottomLeft.y, 1e-3f);
        EXPECT_NEAR(corners[2].x, topRight.x, 1e-3f);
        EXPECT_NEAR(corners[2].y, topRight.y, 1e-3f);
    }

    Engine engine;
    RectTransform* parent;
    RectTransform* child;
};

struct LayoutCase {
    const char* name;
    // The field order matters, because the cases below fill these by position.
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Vector2 bottomLeft, topRight;
};

TEST_F(RectLayout, AnchorsPivotsAndOffsetsPlaceTheRectInsideItsParent) {
    const LayoutCase cases[] = {
        {"centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 50}, {-50, -25}, {50, 25}},
        {"stretched", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0}, {-200, -100}, {200, 100}},
        {"stretched with margins",
         {0, 0},
         {1, 1},
         {.5f, .5f},
         {0, 0},
         {-20, -10},
         {-190, -95},
         {190, 95}},
        {"bottom-left corner",
         {0, 0},
         {0, 0},
         {0, 0},
         {10, 20},
         {30, 40},
         {-190, -80},
         {-160, -40}},
        {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {50, 50}, {145, 45}, {195, 95}},
        {"bottom strip", {0, 0}, {1, 0}, {.5f, 0}, {0, 10}, {-40, 30}, {-180, -90}, {180, -60}},
        {"off-centre pivot",
         {.5f, .5f},
         {.5f, .5f},
         {.25f, .75f},
         {0, 0},
         {100, 100},
         {-25, -75},
         {75, 25}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        // All five values are set each time, since the same child is reused and would otherwise
        // carry over settings from the previous case.
        child->SetAnchorMin(c.anchorMin);
        child->SetAnchorMax(c.anchorMax);
        child->SetPivot(c.pivot);
        child->SetAnchoredPosition(c.anchoredPosition);
        child->SetSizeDelta(c.sizeDelta);
        // For the bottom strip, the anchors span x from -200 to 200 at y = -100. The size delta
        // makes it 400 - 40 = 360 wide and 30 high, and the position lifts it by 10, giving (-180,
        // -90) to (180, -60).
        ExpectCorners(c.bottomLeft, c.topRight);
        EXPECT_NEAR(child->rect().width, c.topRight.x - c.bottomLeft.x, 1e-3f);
    }
}

TEST_F(RectLayout, OffsetsSetTheCornersAgainstTheAnchorCorners) {
    child->SetAnchorMin({0, 0});
    child->SetAnchorMax({1, 1});
    // An uneven pivot shows that offsets are measured between corners and do not depend on it.
    child->SetPivot({0.3f, 0.6f});
    child->SetOffsetMin({10, 20});
    child->SetOffsetMax({-30, -40});
    // The lower corner is (-200 + 10, -100 + 20) and the upper one (200 - 30, 100 - 40).
    ExpectCorners({-190, -80}, {170, 60});
    EXPECT_NEAR(child->offsetMin().x, 10, 1e-4f);
    EXPECT_NEAR(child->offsetMin().y, 20, 1e-4f);
    EXPECT_NEAR(child->offsetMax().x, -30, 1e-4f);
    EXPECT_NEAR(child->offsetMax().y, -40, 1e-4f);
}

TEST_F(RectLayout, StretchedChildFollowsAParentResize) {
    child->SetAnchorMin({0, 0});
    child->SetAnchorMax({1, 1});
    child->SetSizeDelta({-20, -20});
    parent->SetSizeDelta({600, 300});
    // On stretched axes the size delta is added to the parent's size: 600 - 20 = 580 and 300 - 20
    // = 280, half of each on either side of the centre.
    ExpectCorners({-290, -140}, {290, 140});
}

TEST_F(RectLayout, CornerAnchoredChildKeepsItsOffsetFromTheMovedCorner) {
    child->SetAnchorMin({1, 1});
    child->SetAnchorMax({1, 1});
    child->SetPivot({1, 1});
    child->SetSizeDelta({10, 10});
    parent->SetSizeDelta({600, 300});
    // The parent's top-right corner moves from (200, 100) to (300, 150), and the child's pivot
    // stays on it.
    ExpectCorners({290, 140}, {300, 150});
}

TEST_F(RectLayout, WritingLocalPositionMovesTheAnchoredPosition) {
    // Tweens and list rows move UI through the plain transform.
    child->SetAnchorMin({0, 0});
    child->SetAnchorMax({0, 0});
    child->SetSizeDelta({10, 10});
    child->SetLocalPosition({-150, -50, 0});
    // The anchor is the parent's corner at (-200, -100), so a local position of (-150, -50) is 50
    // units from it on both axes.
    EXPECT_NEAR(child->anchoredPosition().x, 50, 1e-4f);
    EXPECT_NEAR(child->anchoredPosition().y, 50, 1e-4f);
    parent->SetSizeDelta({600, 300});
    // The converted position must outlast the resize: the anchor moves to (-300, -150), the centre
    // to (-250, -100), and the box reaches 5 units each way.
    ExpectCorners({-255, -105}, {-245, -95});
}

TEST_F(RectLayout, ScreenPointsOnARotatedRectMapIntoItsLocalSpace) {
    child->SetSizeDelta({100, 20});
    child->SetLocalEulerAngles({0, 0, 90});
    // The quarter turn makes the rect 20 wide and 100 tall. The point (0, 45) maps back to local
    // (45, 0), which is inside, while (45, 0) maps to (0, -45), beyond the half height of 10.
    EXPECT_TRUE(child->ContainsScreenPoint({0, 45}));
    EXPECT_FALSE(child->ContainsScreenPoint({45, 0}));
}

}  // namespace
}  // namespace engine::ui
