#include "platform/tween/path.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine::tween {
namespace {

float DistanceToPath(const WaypointPath& path, Vector3 point) {
    float best = 1e9f;
    for (int i = 0; i <= 1000; ++i) {
        best = std::min(best, glm::length(path.PointAtFraction(i / 1000.0f) - point));
    }
    return best;
}

TEST(WaypointPathTest, CatmullRomPassesThroughEveryWaypointAtConstantSpeed) {
    // Uneven segments: a short hop, then a long sweep.
    const WaypointPath path({{0, 0, 0}, {1, 2, 0}, {8, 0, 3}, {9, 1, 3}}, PathType::CatmullRom);
    EXPECT_EQ(path.PointAtFraction(0), Vector3(0, 0, 0));
    EXPECT_NEAR(glm::length(path.PointAtFraction(1) - Vector3(9, 1, 3)), 0, 1e-4);
    EXPECT_LT(DistanceToPath(path, {1, 2, 0}), 0.02f);
    EXPECT_LT(DistanceToPath(path, {8, 0, 3}), 0.02f);

    // Equal steps of the fraction cover equal distances along the curve.
    const int steps = 50;
    const float expected = path.length() / steps;
    for (int i = 0; i < steps; ++i) {
        const float step = glm::length(path.PointAtFraction((i + 1) / float(steps)) -
                                       path.PointAtFraction(i / float(steps)));
        EXPECT_NEAR(step, expected, expected * 0.1f) << "step " << i;
    }
}

// A curve of two points is straight, but its parameter runs slow at both ends: the speed must
// stay even within each sample as well, or a drop's last leg slows just before its end.
TEST(WaypointPathTest, StraightCurveIsWalkedAtAnEvenSpeedRightUpToItsEnds) {
    const WaypointPath path({{0, 0, 8}, {0, 0, 0}}, PathType::CatmullRom);
    for (float fraction : {0.01f, 0.03f, 0.5f, 0.95f, 0.97f, 0.99f}) {
        EXPECT_NEAR(path.PointAtFraction(fraction).z, 8 * (1 - fraction), 1e-4f) << fraction;
    }
}

TEST(WaypointPathTest, LinearPathIsStraightSegments) {
    const WaypointPath path({{0, 0, 0}, {3, 0, 0}, {3, 4, 0}}, PathType::Linear);
    EXPECT_FLOAT_EQ(path.length(), 7);
    EXPECT_NEAR(glm::length(path.PointAtFraction(3.0f / 7) - Vector3(3, 0, 0)), 0, 1e-5);
    EXPECT_NEAR(glm::length(path.PointAtFraction(5.0f / 7) - Vector3(3, 2, 0)), 0, 1e-5);
}

// A leg that starts with its own current position repeated, or a path of one point, has
// zero-length parts: walking them must neither divide by zero nor leave the end point.
TEST(WaypointPathTest, ZeroLengthPartsAreWalkedWithoutFault) {
    const WaypointPath repeated({{1, 1, 1}, {1, 1, 1}, {4, 1, 1}}, PathType::CatmullRom);
    EXPECT_GT(repeated.length(), 2.9f);
    for (float f : {0.0f, 0.001f, 0.5f, 1.0f}) {
        const Vector3 p = repeated.PointAtFraction(f);
        EXPECT_FALSE(std::isnan(p.x) || std::isnan(p.y) || std::isnan(p.z)) << f;
    }
    EXPECT_NEAR(glm::length(repeated.PointAtFraction(1) - Vector3(4, 1, 1)), 0, 1e-4);

    const WaypointPath single({{2, 3, 4}}, PathType::Linear);
    EXPECT_EQ(single.length(), 0);
    EXPECT_EQ(single.PointAtFraction(0.5f), Vector3(2, 3, 4));
}

}  // namespace
}  // namespace engine::tween
