/*
 * Checks the camera's mapping between screen pixels and world space, its aspect ratio and the
 * choice of the main camera. The fixture uses a 1000 x 500 screen and a camera that is both moved
 * and turned, so that a mistake in offset or rotation shows in the results.
 */
#include "platform/graphics/camera.h"

#include "platform/engine/engine.h"
#include "platform/engine/transform.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class CameraTest : public testing::Test {
  protected:
    CameraTest() {
        engine.screen() = {1000, 500};
        GameObject& rig = engine.CreateGameObject("Main Camera");
        rig.transform().SetPosition({1, 4, -10});
        rig.transform().SetEulerAngles({24, -10, 0});
        camera = &rig.AddComponent<Camera>();
    }
    Engine engine;
    Camera* camera;
};

TEST_F(CameraTest, ScreenToWorldAndBackRoundTrips) {
    // Corners, centre and an arbitrary point, each at another depth; z is the distance ahead of
    // the camera.
    const Vector3 screenPoints[] = {{0, 0, 5}, {500, 250, 10}, {1000, 500, 0.5f}, {123, 456, 42}};
    for (const Vector3& screen : screenPoints) {
        const Vector3 world = camera->ScreenToWorldPoint(screen);
        const Vector3 back = camera->WorldToScreenPoint(world);
        EXPECT_NEAR(back.x, screen.x, 1e-2f);
        EXPECT_NEAR(back.y, screen.y, 1e-2f);
        EXPECT_NEAR(back.z, screen.z, 1e-3f);
    }
}

TEST_F(CameraTest, ScreenCentreLiesAheadAlongForward) {
    const Transform& pose = camera->transform();
    const Vector3 world = camera->ScreenToWorldPoint({500, 250, 10});
    const Vector3 expected = pose.position() + pose.forward() * 10.0f;
    EXPECT_NEAR(Distance(world, expected), 0, 1e-4f);
    const Ray ray = camera->ScreenPointToRay({500, 250});
    // For two unit vectors the dot product reaches 1 only when they point the same way.
    EXPECT_NEAR(glm::dot(ray.direction, pose.forward()), 1, 1e-5f);
}

TEST_F(CameraTest, RightAndUpOnScreenAreRightAndUpOfTheCamera) {
    const Transform& pose = camera->transform();
    // This point projects to the centre (500, 250), so one unit right may raise only x, and one
    // unit up only y.
    const Vector3 ahead = pose.position() + pose.forward() * 10.0f;
    const Vector3 right = camera->WorldToScreenPoint(ahead + pose.right());
    const Vector3 up = camera->WorldToScreenPoint(ahead + pose.up());
    EXPECT_GT(right.x, 500);
    EXPECT_NEAR(right.y, 250, 1e-2f);
    EXPECT_GT(up.y, 250);
    EXPECT_NEAR(up.x, 500, 1e-2f);
}

TEST_F(CameraTest, AspectFollowsTheScreen) {
    EXPECT_FLOAT_EQ(camera->aspect(), 2);
    engine.screen() = {600, 800};
    EXPECT_FLOAT_EQ(camera->aspect(), 0.75f);
}

TEST_F(CameraTest, MainPrefersTheMainCameraTag) {
    // No tag is set on the fixture's camera, so it is found as the fallback until a tagged one
    // exists.
    EXPECT_EQ(Camera::main(engine), camera);
    auto& tagged = engine.CreateGameObject("Other").AddComponent<Camera>();
    tagged.gameObject().SetTag("MainCamera");
    EXPECT_EQ(Camera::main(engine), &tagged);
}

}  // namespace
}  // namespace engine
