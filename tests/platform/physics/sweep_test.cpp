#include "platform/physics/sweep.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

OrientedBox Box(Vector3 center, Vector3 size, float rollDegrees = 0) {
    return {center, glm::mat3_cast(Euler(0, 0, rollDegrees)), size * 0.5f};
}

struct SweepCase {
    const char* name;
    CollisionShape still;
    CollisionShape moving;
    Vector3 motion;
    bool touches;
};

class Sweep : public testing::TestWithParam<SweepCase> {};

TEST_P(Sweep, FindsATouchAnywhereOnTheWay) {
    const SweepCase& c = GetParam();
    EXPECT_EQ(OverlapsAlong(c.still, c.moving, c.motion), c.touches);
    // The same meeting seen from the other shape: it stands and the first moves back.
    const CollisionShape end = Moved(c.moving, c.motion);
    EXPECT_EQ(OverlapsAlong(end, Moved(c.still, c.motion), -c.motion), c.touches)
        << "the result must not depend on which shape is taken as moving";
    EXPECT_EQ(OverlapsAlong(c.moving, c.still, -c.motion), c.touches);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Sweep,
    testing::Values(SweepCase{"SphereThroughSphere",
                              SphereShape{{0, 0, 0}, 0.1f},
                              SphereShape{{-50, 0.15f, 0}, 0.1f},
                              {100, 0, 0},
                              true},
                    SweepCase{"SpherePastSphere",
                              SphereShape{{0, 0, 0}, 0.1f},
                              SphereShape{{-50, 0.25f, 0}, 0.1f},
                              {100, 0, 0},
                              false},
                    SweepCase{"SphereStopsShort",
                              SphereShape{{0, 0, 0}, 0.1f},
                              SphereShape{{-5, 0, 0}, 0.1f},
                              {4.7f, 0, 0},
                              false},
                    // A hundred units through a volume a hundredth deep: no sampling would see it.
                    SweepCase{"SphereThroughThinBox",
                              Box({0, 0, 0}, {2, 2, 0.01f}),
                              SphereShape{{0.5f, 0, 50}, 0.001f},
                              {0, 0, -100},
                              true},
                    SweepCase{"SphereBesideThinBox",
                              Box({0, 0, 0}, {2, 2, 0.01f}),
                              SphereShape{{1.2f, 0, 50}, 0.1f},
                              {0, 0, -100},
                              false},
                    // Diagonally past a corner: inside the box grown by the radius on every side,
                    // but further than the radius from the corner itself.
                    SweepCase{"SpherePastBoxCorner",
                              Box({0, 0, 0}, {2, 2, 2}),
                              SphereShape{{-1, 3.85f, 0}, 0.5f},
                              {3, -3, 0},
                              false},
                    SweepCase{"SphereGrazesBoxCorner",
                              Box({0, 0, 0}, {2, 2, 2}),
                              SphereShape{{-1, 3.6f, 0}, 0.5f},
                              {3, -3, 0},
                              true},
                    SweepCase{"SphereEndsInsideBox",
                              Box({0, 0, 0}, {2, 2, 2}),
                              SphereShape{{5, 0, 0}, 0.1f},
                              {-5, 0, 0},
                              true},
                    SweepCase{"BoxThroughBox",
                              Box({0, 0, 0}, {0.3f, 1, 0.1f}),
                              Box({0, 0, 20}, {0.3f, 1, 0.1f}),
                              {0, 0, -40},
                              true},
                    SweepCase{"BoxBesideBox",
                              Box({0, 0, 0}, {0.3f, 1, 0.1f}),
                              Box({0.31f, 0, 20}, {0.3f, 1, 0.1f}),
                              {0, 0, -40},
                              false},
                    // A cube sliding along the diamond's edge (x + y = 1.41): its near corner stays
                    // 0.06 clear of it, then cuts 0.08 into it. The bounds overlap in both.
                    SweepCase{"CubeAlongDiamondEdge",
                              Box({0, 0, 0}, {2, 2, 2}, 45),
                              Box({-2, 4.5f, 0}, {1, 1, 1}),
                              {6, -6, 0},
                              false},
                    SweepCase{"CubeCutsDiamondEdge",
                              Box({0, 0, 0}, {2, 2, 2}, 45),
                              Box({-2, 4.3f, 0}, {1, 1, 1}),
                              {6, -6, 0},
                              true}),
    [](const testing::TestParamInfo<SweepCase>& param) { return std::string(param.param.name); });

TEST(Sweep, WithoutMotionIsTheOverlapTest) {
    const CollisionShape box = Box({0, 0, 0}, {2, 2, 2}, 45);
    for (float x : {1.2f, 1.5f, 1.8f, 2.0f}) {
        const CollisionShape sphere = SphereShape{{x, 0, 0}, 0.3f};
        EXPECT_EQ(OverlapsAlong(box, sphere, {0, 0, 0}), Overlaps(box, sphere)) << x;
    }
}

}  // namespace
}  // namespace engine
