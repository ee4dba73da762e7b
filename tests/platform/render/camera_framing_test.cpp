/*
 * Checks how the camera's field of view is adapted to the window so that what a 16:9 design view
 * shows stays visible. The parameterised test measures world points at the view's right and top
 * edges, first at 1280 × 720 and then in another window shape. The plain tests cover the angle
 * calculation alone, a scene that changes the angle between two calls, and a camera that opts out.
 */
#include "platform/render/camera_framing.h"

#include "platform/engine/engine.h"
#include "platform/engine/transform.h"
#include "platform/graphics/camera.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine::render {
namespace {

struct WindowShape {
    const char* name;
    int width, height;
};

class CameraFramingTest : public ::testing::TestWithParam<WindowShape> {};

// The world point at the right edge of the view, half way up, 10 units ahead.
Vector3 RightEdge(const Camera& camera) {
    const Screen& screen = camera.engine().screen();
    return camera.ScreenToWorldPoint({screen.width, screen.height / 2.0f, 10});
}

// Shares the depth of 10 with RightEdge, so edges measured before and after a resize lie on the
// same plane and can be compared.
Vector3 TopEdge(const Camera& camera) {
    const Screen& screen = camera.engine().screen();
    return camera.ScreenToWorldPoint({screen.width / 2.0f, screen.height, 10});
}

TEST_P(CameraFramingTest, KeepsTheSixteenByNineViewInsideAnyWindow) {
    Engine engine;
    auto& camera = engine.CreateGameObject("Camera").AddComponent<Camera>();
    camera.fieldOfView = 50;
    engine.screen() = {1280, 720};
    ApplyCameraFraming(engine);
    // With a vertical angle of 50°, 10 units ahead, the top edge is at 10 · tan 25° ≈ 4.66 and the
    // right edge at 16/9 of that, about 8.29. In a 4:3 window, keeping 8.29 on the right raises
    // the top to about 6.22.
    const Vector3 designRight = RightEdge(camera), designTop = TopEdge(camera);

    engine.screen() = {GetParam().width, GetParam().height};
    ApplyCameraFraming(engine);
    ApplyCameraFraming(engine);  // applying twice changes nothing
    // Nothing the 16:9 view showed falls outside: both edges are at or beyond the design's.
    EXPECT_GE(RightEdge(camera).x, designRight.x - 1e-3f);
    EXPECT_GE(TopEdge(camera).y, designTop.y - 1e-3f);
    // And one of them is exactly the design's, so the scene is not shrunk more than needed.
    const bool fitted = std::abs(RightEdge(camera).x - designRight.x) < 1e-3f ||
                        std::abs(TopEdge(camera).y - designTop.y) < 1e-3f;
    EXPECT_TRUE(fitted);
}

INSTANTIATE_TEST_SUITE_P(Shapes, CameraFramingTest,
                         ::testing::Values(WindowShape{"Wide16by9", 1920, 1080},
                                           WindowShape{"Classic4by3", 1024, 768},
                                           WindowShape{"Ultrawide21by9", 2520, 1080},
                                           WindowShape{"Portrait", 720, 1280}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(CameraFraming, FieldOfViewWidensOnlyBelowTheDesignAspect) {
    EXPECT_FLOAT_EQ(FramedFieldOfView(60, 16.0f / 9), 60);
    EXPECT_FLOAT_EQ(FramedFieldOfView(60, 21.0f / 9), 60);
    EXPECT_GT(FramedFieldOfView(60, 4.0f / 3), 60);
    // An aspect of 0 has no usable shape to fit, so the angle comes back unchanged.
    EXPECT_FLOAT_EQ(FramedFieldOfView(60, 0), 60);
}

TEST(CameraFraming, AFieldOfViewTheSceneWritesLaterBecomesTheNewDesign) {
    Engine engine;
    auto& camera = engine.CreateGameObject("Camera").AddComponent<Camera>();
    camera.fieldOfView = 50;
    engine.screen() = {1024, 768};
    ApplyCameraFraming(engine);
    EXPECT_FLOAT_EQ(camera.fieldOfView, FramedFieldOfView(50, 4.0f / 3));
    camera.fieldOfView = 30;  // the scene zooms in
    ApplyCameraFraming(engine);
    EXPECT_FLOAT_EQ(camera.fieldOfView, FramedFieldOfView(30, 4.0f / 3));
    // Back at 16:9 the result must be the scene's own 30. Taking the widened angle as the new base
    // would leave the view too wide after each resize.
    engine.screen() = {1920, 1080};
    ApplyCameraFraming(engine);
    EXPECT_FLOAT_EQ(camera.fieldOfView, 30);
}

TEST(CameraFraming, LeavesACameraItsSceneFramesAlone) {
    Engine engine;
    auto& camera = engine.CreateGameObject("Camera").AddComponent<Camera>();
    camera.fieldOfView = 50;
    // This portrait window would otherwise widen the angle, so an unchanged 50 shows that the flag
    // is respected.
    camera.framedByScene = true;
    engine.screen() = {720, 1280};
    ApplyCameraFraming(engine);
    EXPECT_FLOAT_EQ(camera.fieldOfView, 50);
}

}  // namespace
}  // namespace engine::render
