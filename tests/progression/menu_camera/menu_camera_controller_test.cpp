// The menu camera's walk: the drag against a reference trailing 0.1 s, the glide on release,
// the corridor's bounds, the block of a closed entrance, the tap window and the wheel.

#include "progression/menu_camera/menu_camera_controller.h"

#include "platform/engine/engine.h"
#include "platform/engine/input.h"
#include "platform/engine/transform.h"
#include "platform/graphics/camera.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Type = engine::InputEvent::Type;

// At depth 10 a 60 degree camera sees 2 x 10 x tan(30) = 11.547 units over 720 pixels.
constexpr float kUnitsPerPixel = 11.547005f / 720;

class MenuCameraTest : public ::testing::Test {
  protected:
    MenuCameraTest() {
        MenuCameraController::ResetStaticState();
        engine.screen().width = 1280;
        engine.screen().height = 720;
        engine::GameObject& object = engine.CreateGameObject("MenuCamera");
        object.SetTag("MainCamera");
        object.transform().SetPosition({0, 1.7f, 100});
        object.AddComponent<engine::Camera>().fieldOfView = 60;
        camera = &object.AddComponent<MenuCameraController>();
        engine.Step();
    }
    ~MenuCameraTest() override { MenuCameraController::ResetStaticState(); }

    float Z() const { return camera->transform().position().z; }
    void Push(Type type, float y) { engine.input().Push({type, 0, {640, y}}); }
    // Pressed at `from`, moved `perFrame` pixels up every frame for `frames` frames; not let go.
    void DragUp(float from, float perFrame, int frames) {
        Push(Type::PointerDown, from);
        engine.Step();
        for (int i = 1; i <= frames; ++i) {
            Push(Type::PointerMove, from + perFrame * i);
            engine.Step();
        }
    }
    void Release(float y) {
        Push(Type::PointerUp, y);
        engine.Step();
    }

    engine::Engine engine;
    MenuCameraController* camera = nullptr;
};

TEST_F(MenuCameraTest, AFlickUpMovesBackAndGlidesOnByTwentyFourTimesItsLastTenthOfASecond) {
    DragUp(200, 6, 30);
    const float released = Z();
    EXPECT_LT(released, 100) << "dragging up walks back";
    // Six frames of 6 pixels: the reference trails the pointer by 36 pixels.
    const float glide = 24 * 36 * kUnitsPerPixel;
    Release(380);
    engine.RunFor(0.5);
    // Out-cubic: half the time covers 1 - 0.5^3 of the way.
    EXPECT_NEAR(Z(), released - glide * 0.875f, 0.35f);
    engine.RunFor(0.6);
    EXPECT_NEAR(Z(), released - glide, 0.05f);
}

TEST_F(MenuCameraTest, AGlideStopsAtTheCorridorsEnds) {
    camera->transform().SetPosition({0, 1.7f, 318});
    DragUp(600, -6, 30);  // a flick down walks forward
    Release(420);
    engine.RunFor(1.2);
    EXPECT_FLOAT_EQ(Z(), 320);
    camera->transform().SetPosition({0, 1.7f, -3});
    DragUp(200, 6, 30);
    Release(380);
    engine.RunFor(1.2);
    EXPECT_FLOAT_EQ(Z(), -5);
}

TEST_F(MenuCameraTest, WhileBlockedItOnlyWalksBackAndNeverGlides) {
    camera->BlockUp();
    DragUp(600, -6, 20);
    EXPECT_FLOAT_EQ(Z(), 100) << "a drag down does not move a blocked camera";
    Release(480);
    engine.RunFor(1.1);
    EXPECT_FLOAT_EQ(Z(), 100) << "nor does the release glide";
    DragUp(200, 6, 10);
    EXPECT_LT(Z(), 100) << "a drag up still walks back";
    const float z = Z();
    Release(260);
    engine.RunFor(1.1);
    EXPECT_FLOAT_EQ(Z(), z);
    camera->UnblockUp();
}

TEST_F(MenuCameraTest, OnlyAPressReleasedWithinAboutAFifthOfASecondIsATap) {
    Push(Type::PointerDown, 360);
    engine.RunFor(0.1);
    EXPECT_TRUE(MenuCameraController::CheckIfCanShowMenu());
    Release(360);
    EXPECT_TRUE(MenuCameraController::CheckIfCanShowMenu());

    Push(Type::PointerDown, 360);
    engine.RunFor(0.3);
    EXPECT_FALSE(MenuCameraController::CheckIfCanShowMenu()) << "held still for 0.3 s";
    Release(360);
}

TEST_F(MenuCameraTest, PausedItIgnoresThePointerAndTheWheelWalksOneStepANotch) {
    camera->PauseMoving();
    DragUp(200, 6, 10);
    Release(260);
    EXPECT_FLOAT_EQ(Z(), 100);
    camera->ResumeMoving();
    engine.input().Push({Type::Scroll, 0, {0, -1}});
    engine.RunFor(0.3);
    EXPECT_NEAR(Z(), 100 + MenuCameraController::kWheelStep, 1e-3f) << "toward the player: on";
    camera->BlockUp();
    engine.input().Push({Type::Scroll, 0, {0, -1}});
    engine.RunFor(0.3);
    EXPECT_NEAR(Z(), 100 + MenuCameraController::kWheelStep, 1e-3f) << "blocked";
}

}  // namespace
