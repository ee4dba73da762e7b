// The horizontal drag mover: its object follows the pointer's sideways movement since the press,
// scaled by range and sensitivity, within its clamps; presses over a paused walk do nothing.

#include "progression/gallery/galery_camera_manager.h"

#include "platform/engine/engine.h"
#include "platform/engine/input.h"
#include "platform/engine/transform.h"
#include "progression/menu_camera/menu_camera_controller.h"

#include <gtest/gtest.h>

namespace {

using engine::InputEvent;

class GaleryCameraManagerTest : public ::testing::Test {
  protected:
    GaleryCameraManagerTest() {
        engine.screen().width = 1000;
        engine.screen().height = 600;
        mover = &engine.CreateGameObject("Eye").AddComponent<GaleryCameraManager>();
    }
    void Pointer(InputEvent::Type type, float x) {
        engine.input().Push({type, 0, {x, 300}});
        engine.RunFrames(1);
    }
    float X() const { return mover->transform().localPosition().x; }

    engine::Engine engine;
    GaleryCameraManager* mover = nullptr;
};

TEST_F(GaleryCameraManagerTest, TheObjectFollowsTheDragWithinItsClamps) {
    mover->paddleRange = 10;
    mover->paddleSensitivity = 0.5f;
    mover->leftmaxRange = -2;
    mover->rightmaxRange = 3;
    const struct {
        float pointerX;  // pressed at 500, the middle
        float expected;
    } cases[] = {
        {500, 0},    {400, 0.5f},  // a tenth of the screen left: 10 x 0.1 x 0.5 the other way
        {300, 1.0f}, {0, 2.5f},   {500, 0}, {800, -1.5f}, {1000, -2},  // clamped
    };
    Pointer(InputEvent::Type::PointerDown, 500);
    EXPECT_TRUE(mover->dragging);
    for (const auto& c : cases) {
        Pointer(InputEvent::Type::PointerMove, c.pointerX);
        EXPECT_NEAR(X(), c.expected, 1e-4f) << c.pointerX;
        EXPECT_NEAR(mover->actualPlayerPosytionX, c.expected, 1e-4f) << c.pointerX;
    }
    Pointer(InputEvent::Type::PointerUp, 1000);
    EXPECT_FALSE(mover->dragging);
    Pointer(InputEvent::Type::PointerMove, 0);
    EXPECT_NEAR(X(), -2, 1e-4f) << "stays where the drag left it";
    // The next drag starts from there.
    Pointer(InputEvent::Type::PointerDown, 500);
    Pointer(InputEvent::Type::PointerMove, 400);
    EXPECT_NEAR(X(), -1.5f, 1e-4f);
}

TEST_F(GaleryCameraManagerTest, APressWhileTheWalkIsPausedDoesNotMoveIt) {
    auto& walk = engine.CreateGameObject("Walk").AddComponent<MenuCameraController>();
    mover->walk = walk;
    walk.PauseMoving();
    Pointer(InputEvent::Type::PointerDown, 500);
    Pointer(InputEvent::Type::PointerMove, 100);
    EXPECT_FALSE(mover->dragging);
    EXPECT_EQ(X(), 0);
}

TEST_F(GaleryCameraManagerTest, PositionsRelativeToTheScreen) {
    EXPECT_FLOAT_EQ(mover->GetPaddleXPositionRelativeToScreen(0), 2);
    EXPECT_FLOAT_EQ(mover->GetPaddleXPositionRelativeToScreen(-30), 0);
    EXPECT_FLOAT_EQ(mover->GetPaddleXPositionRelativeToScreen(30), 4);
}

}  // namespace
