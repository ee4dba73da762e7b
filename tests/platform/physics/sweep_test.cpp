#include "platform/physics/sweep.h"

#include <gtest/gtest.h>

#include <optional>

namespace engine {
namespace {

constexpr float kNever = -1;

OrientedBox Box(Vector3 center, Vector3 size, float rollDegrees = 0) {
    return {center, glm::mat3_cast(Euler(0, 0, rollDegrees)), size * 0.5f};
}

SphereShape Ball(Vector3 center, float radius) {
    return {center, radius};
}

struct SweepCase {
    const char* name;
    CollisionShape still;
    CollisionShape moving;
    Vector3 motion;
    float firstTouch;  // share of the way, or kNever
};

void ExpectTouch(std::optional<float> found, float expected, const char* seenFrom) {
    if (expected == kNever) {
        EXPECT_FALSE(found.has_value()) << seenFrom;
        return;
    }
    ASSERT_TRUE(found.has_value()) << seenFrom;
    EXPECT_NEAR(*found, expected, 1e-4f) << seenFrom;
}

class Sweep : public testing::TestWithParam<SweepCase> {};

TEST_P(Sweep, FindsTheFirstTouchAnywhereOnTheWay) {
    const SweepCase& c = GetParam();
    ExpectTouch(ContactAlong(c.still, c.moving, c.motion), c.firstTouch, "the second moving");
    // The same meeting seen from the other shape: it must not matter which is taken as moving.
    ExpectTouch(ContactAlong(c.moving, c.still, -c.motion), c.firstTouch, "the first moving");
    const CollisionShape end = Moved(c.moving, c.motion);
    ExpectTouch(ContactAlong(end, Moved(c.still, c.motion), -c.motion), c.firstTouch,
                "from the end of the way");
}

const SweepCase kSweepCases[] = {
    // 0.15 off the centre line, radii 0.1 each: they touch 0.13 before the centres pass.
    {"SphereThroughSphere",
     Ball({0, 0, 0}, 0.1f),
     Ball({-50, 0.15f, 0}, 0.1f),
     {100, 0, 0},
     0.498677f},
    {"SpherePastSphere", Ball({0, 0, 0}, 0.1f), Ball({-50, 0.25f, 0}, 0.1f), {100, 0, 0}, kNever},
    {"SphereStopsShort", Ball({0, 0, 0}, 0.1f), Ball({-5, 0, 0}, 0.1f), {4.7f, 0, 0}, kNever},
    // A hundred units through a volume a hundredth deep: no sampling would see it.
    {"SphereThroughThinBox",
     Box({0, 0, 0}, {2, 2, 0.01f}),
     Ball({0.5f, 0, 50}, 0.001f),
     {0, 0, -100},
     0.49994f},
    {"SphereBesideThinBox",
     Box({0, 0, 0}, {2, 2, 0.01f}),
     Ball({1.2f, 0, 50}, 0.1f),
     {0, 0, -100},
     kNever},
    // Diagonally past a corner: inside the box grown by the radius on every side, but further
    // than the radius from the corner itself.
    {"SpherePastBoxCorner",
     Box({0, 0, 0}, {2, 2, 2}),
     Ball({-1, 3.85f, 0}, 0.5f),
     {3, -3, 0},
     kNever},
    {"SphereGrazesBoxCorner",
     Box({0, 0, 0}, {2, 2, 2}),
     Ball({-1, 3.6f, 0}, 0.5f),
     {3, -3, 0},
     0.704306f},
    {"SphereEndsInsideBox", Box({0, 0, 0}, {2, 2, 2}), Ball({5, 0, 0}, 0.1f), {-5, 0, 0}, 0.78f},
    {"BoxThroughBox",
     Box({0, 0, 0}, {0.3f, 1, 0.1f}),
     Box({0, 0, 20}, {0.3f, 1, 0.1f}),
     {0, 0, -40},
     0.4975f},
    {"BoxBesideBox",
     Box({0, 0, 0}, {0.3f, 1, 0.1f}),
     Box({0.31f, 0, 20}, {0.3f, 1, 0.1f}),
     {0, 0, -40},
     kNever},
    // A cube sliding along the diamond's edge (x + y = 1.41): its near corner stays 0.06 clear
    // of it; 0.2 lower, the cube's floor first meets the diamond's top tip. The bounds overlap
    // in both.
    {"CubeAlongDiamondEdge",
     Box({0, 0, 0}, {2, 2, 2}, 45),
     Box({-2, 4.5f, 0}, {1, 1, 1}),
     {6, -6, 0},
     kNever},
    {"CubeMeetsDiamondTip",
     Box({0, 0, 0}, {2, 2, 2}, 45),
     Box({-2, 4.3f, 0}, {1, 1, 1}),
     {6, -6, 0},
     0.397631f},
};

INSTANTIATE_TEST_SUITE_P(Cases, Sweep, testing::ValuesIn(kSweepCases),
                         [](const testing::TestParamInfo<SweepCase>& param) {
                             return std::string(param.param.name);
                         });

TEST(Sweep, WithoutMotionIsTheOverlapTest) {
    const CollisionShape box = Box({0, 0, 0}, {2, 2, 2}, 45);
    for (float x : {1.2f, 1.5f, 1.8f, 2.0f}) {
        const CollisionShape sphere = Ball({x, 0, 0}, 0.3f);
        const std::optional<float> touch = ContactAlong(box, sphere, {0, 0, 0});
        EXPECT_EQ(touch.has_value(), Overlaps(box, sphere)) << x;
        EXPECT_EQ(touch.value_or(0), 0) << x;
    }
}

}  // namespace
}  // namespace engine
