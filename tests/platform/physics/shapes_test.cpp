#include "platform/physics/shapes.h"

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

namespace engine {
namespace {

OrientedBox Box(Vector3 center, Vector3 size, float yawDegrees = 0, float rollDegrees = 0) {
    const Quaternion rotation = Euler(0, yawDegrees, rollDegrees);
    return {center, glm::mat3_cast(rotation), size * 0.5f};
}

struct ShapeCase {
    const char* name;
    CollisionShape a;
    CollisionShape b;
    bool overlaps;
};

class ShapeOverlap : public testing::TestWithParam<ShapeCase> {};

TEST_P(ShapeOverlap, MatchesTheGeometry) {
    const ShapeCase& c = GetParam();
    EXPECT_EQ(Overlaps(c.a, c.b), c.overlaps);
    EXPECT_EQ(Overlaps(c.b, c.a), c.overlaps) << "overlap must not depend on the order";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShapeOverlap,
    testing::Values(
        ShapeCase{"SpheresApart", SphereShape{{0, 0, 0}, 1}, SphereShape{{2.1f, 0, 0}, 1}, false},
        ShapeCase{"SpheresTouching", SphereShape{{0, 0, 0}, 1}, SphereShape{{2, 0, 0}, 1}, true},
        // The sphere sits off the box's corner: inside the corner's bounding cube, not the box.
        ShapeCase{"SphereNearBoxCorner", Box({0, 0, 0}, {2, 2, 2}),
                  SphereShape{{1.5f, 1.5f, 0}, 0.6f}, false},
        ShapeCase{"SphereOnBoxFace", Box({0, 0, 0}, {2, 2, 2}), SphereShape{{1.5f, 0, 0}, 0.6f},
                  true},
        ShapeCase{"SphereInsideBox", Box({0, 0, 0}, {4, 4, 4}), SphereShape{{0.5f, 0, 0}, 0.1f},
                  true},
        // A 45° diamond reaches √2 along x but only to its edge along the diagonal.
        ShapeCase{"SphereBeyondDiamondEdge", Box({0, 0, 0}, {2, 2, 2}, 0, 45),
                  SphereShape{{1.2f, 1.2f, 0}, 0.3f}, false},
        ShapeCase{"SphereAtDiamondTip", Box({0, 0, 0}, {2, 2, 2}, 0, 45),
                  SphereShape{{1.6f, 0, 0}, 0.3f}, true},
        ShapeCase{"BoxesSideBySide", Box({0, 0, 0}, {2, 2, 2}), Box({2.5f, 0, 0}, {2, 2, 2}),
                  false},
        ShapeCase{"BoxesOverlapping", Box({0, 0, 0}, {2, 2, 2}), Box({1.5f, 0.5f, 0}, {2, 2, 2}),
                  true},
        // Axis-aligned bounds overlap, but a face-axis test separates the rotated box.
        ShapeCase{"DiamondMissesBoxCorner", Box({0, 0, 0}, {2, 2, 2}, 0, 45),
                  Box({1.9f, 1.9f, 0}, {1, 1, 1}), false},
        ShapeCase{"DiamondTipInBox", Box({0, 0, 0}, {2, 2, 2}, 0, 45), Box({1.8f, 0, 0}, {1, 1, 1}),
                  true},
        // Only an edge-cross-edge axis separates a yawed and a rolled cube along the diagonal;
        // a little closer they meet.
        ShapeCase{"CrossedEdgesApart", Box({0, 0, 0}, {2, 2, 2}, 45, 0),
                  Box({1.75f, 1.75f, 1.75f}, {2, 2, 2}, 0, 45), false},
        ShapeCase{"CrossedEdgesMeet", Box({0, 0, 0}, {2, 2, 2}, 45, 0),
                  Box({1.5f, 1.5f, 1.5f}, {2, 2, 2}, 0, 45), true},
        ShapeCase{"ParallelBoxesFaceToFace", Box({0, 0, 0}, {2, 2, 2}, 30, 0),
                  Box(Vector3{0, 2, 0}, {2, 2, 2}, 30, 0), true}),
    [](const testing::TestParamInfo<ShapeCase>& param) { return std::string(param.param.name); });

TEST(Bounds, OfARotatedBoxCoverItsCorners) {
    const Bounds bounds = BoundsOf(Box({1, 0, 0}, {2, 2, 2}, 0, 45));
    EXPECT_NEAR(bounds.extents.x, std::sqrt(2.0f), 1e-5f);
    EXPECT_NEAR(bounds.extents.y, std::sqrt(2.0f), 1e-5f);
    EXPECT_NEAR(bounds.extents.z, 1, 1e-5f);
    EXPECT_FLOAT_EQ(bounds.center.x, 1);
}

}  // namespace
}  // namespace engine
