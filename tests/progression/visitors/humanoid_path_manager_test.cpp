/*
 * Checks how a visitor's next stop and the path to it are chosen, and how a single walk is laid
 * out. A small network of stops is built from specs, or attached to objects a scene already has,
 * and the manager is then asked for random free stops and for paths between two stops, with null
 * expected when nothing fits. Random picks are repeated many times so that every allowed outcome
 * should turn up. The last tests work on path specs alone, with no engine.
 */
#include "progression/visitors/humanoid_path_manager.h"

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/transform.h"
#include "platform/tween/authored_path.h"
#include "progression/visitors/destination_waypoint.h"
#include "progression/visitors/variable_humanoid_path.h"
#include "progression/visitors/visitor_paths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

namespace {

// Three stops in a row; A reaches B and C through two paths, B reaches A, C reaches nothing.
class PathManagerTest : public ::testing::Test {
  protected:
    // Looks the stop up by name under the manager's own object. The results are dereferenced
    // directly, so the name must be one of the stops built below.
    DestinationWaypoint& Stop(const std::string& name) const {
        return *manager.gameObject()
                    .transform()
                    .Find(name)
                    ->gameObject()
                    .GetComponent<DestinationWaypoint>();
    }

    // These three members are initialised in this order, each from the one before, so they must
    // stay in it.
    engine::Engine engine;
    engine::GameObject& gallery = engine.CreateGameObject("Gallery");
    // A's second path lists both C and B, so B can be reached by two paths and C by just one.
    HumanoidPathManager& manager =
        *BuildHumanoidPaths(gallery, {{"A", {0, 0, 0}}, {"B", {2, 0, 0}}, {"C", {4, 0, 0}}},
                            {{"A", {"B"}, {{1, 0, 1}}, 2},
                             {"A", {"C", "B"}, {{2, 0, -1}}, 4},
                             {"B", {"A"}, {}, 2}},
                            7)
             .GetComponent<HumanoidPathManager>();
};

TEST_F(PathManagerTest, CollectsItsWaypointsAndTheirPathsInChildOrder) {
    ASSERT_EQ(manager.allDestinationWaypoints.size(), 3u);
    EXPECT_EQ(manager.allDestinationWaypoints[2]->gameObject().name(), "C");
    EXPECT_EQ(Stop("A").GetAllThePathsLogic().size(), 2u);
    EXPECT_EQ(Stop("C").GetAllThePathsLogic().size(), 0u);
    // Index 1 is the second path listed for A, so a duration of 4 also shows that the listed order
    // is kept.
    EXPECT_EQ(Stop("A").GetTargetPath(1)->GetMyPath()->duration, 4);
}

TEST_F(PathManagerTest, DestinationsAreOnlyEverFreeWaypoints) {
    Stop("B").SetIsOccupied(true);
    std::set<std::string> chosen;
    // With two stops free, 200 draws make it all but impossible for an even pick to leave one out.
    for (int i = 0; i < 200; ++i)
        chosen.insert(manager.GetRandomDestinationWaypoint()->gameObject().name());
    EXPECT_EQ(chosen, (std::set<std::string>{"A", "C"}));

    Stop("A").SetIsOccupied(true);
    Stop("C").SetIsOccupied(true);
    engine::LogCapture log;
    EXPECT_EQ(manager.GetRandomDestinationWaypoint(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "every waypoint"));
}

TEST_F(PathManagerTest, APathFitsWhenItListsTheDestinationByName) {
    std::set<std::string> toB;
    for (int i = 0; i < 100; ++i)
        toB.insert(manager.GetNewRandomPath(Stop("A"), Stop("B"))->gameObject().name());
    EXPECT_EQ(toB.size(), 2u) << "both of A's paths may end at B";
    for (int i = 0; i < 20; ++i) {
        EXPECT_TRUE(
            manager.GetNewRandomPath(Stop("A"), Stop("C"))->CheckIfPathContainsWaypoint("C"));
    }
    // Two ways to have no path: B's one path lists A alone, and C has no paths.
    EXPECT_EQ(manager.GetNewRandomPath(Stop("B"), Stop("C")), nullptr);
    EXPECT_EQ(manager.GetNewRandomPath(Stop("C"), Stop("A")), nullptr);
    EXPECT_FALSE(Stop("A").GetTargetPath(0)->CheckIfPathContainsWaypoint("b"))
        << "names match exactly";
}

// A scene's own objects for three stops, a path from the first to each other one.
TEST(AttachHumanoidPathsTest, GivesAPlainNetworkTheVisitorsComponents) {
    engine::LogCapture quiet;
    engine::Engine engine;
    engine::GameObject& manager = engine.CreateGameObject("HumanoidPathManager");
    std::vector<PlainWaypoint> plain;
    for (int i = 0; i < 3; ++i) {
        engine::GameObject& stop = manager.CreateChild("Waypoint " + std::to_string(i + 1));
        stop.transform().SetPosition({static_cast<float>(2 * i), 0, 0});
        plain.push_back({&stop, {}});
    }
    // The ends are indices into the stops, so 1 and 2 mean "Waypoint 2" and "Waypoint 3".
    for (size_t end : {1u, 2u}) {
        engine::GameObject& path = plain[0].waypoint->CreateChild("to " + std::to_string(end));
        path.AddComponent<engine::tween::AuthoredPath>().duration = 3;
        plain[0].paths.push_back({&path, end});
    }
    AttachHumanoidPaths(manager, plain, 4);

    auto* paths = manager.GetComponent<HumanoidPathManager>();
    ASSERT_NE(paths, nullptr);
    ASSERT_EQ(paths->allDestinationWaypoints.size(), 3u);
    const DestinationWaypoint& first = *paths->allDestinationWaypoints[0];
    ASSERT_EQ(first.GetAllThePathsLogic().size(), 2u);
    EXPECT_TRUE(first.GetTargetPath(1)->CheckIfPathContainsWaypoint("Waypoint 3"));
    EXPECT_EQ(first.GetTargetPath(1)->GetMyPath()->duration, 3);
    // Just one path ends at the second stop, so the random choice has a single candidate and the
    // name is certain.
    EXPECT_EQ(paths->GetNewRandomPath(first, *paths->allDestinationWaypoints[1])->name(), "to 1");
}

TEST(WalkBetweenTest, BowsToTheSideAndTakesItsLengthAtThePace) {
    const PathSpec path = WalkBetween({"A", {0, 0, 0}}, {"B", {0, 0, 10}}, 1, 2);
    ASSERT_EQ(path.via.size(), 1u);
    // The bow may go to either side, hence the absolute value.
    EXPECT_NEAR(std::abs(path.via[0].x), 1, 1e-5);
    EXPECT_NEAR(path.via[0].z, 5, 1e-5);
    // A bowed 10 m walk is a little longer than 10 m: a little over 5 s at 2 m/s.
    EXPECT_GT(path.duration, 5);
    // Two straight legs through the via point measure 2 * sqrt(25 + 1), about 10.2 m, or 5.1 s at
    // 2 m/s; a curve adds slightly to that.
    EXPECT_LT(path.duration, 5.5);
}

TEST(WalkBetweenTest, ComesInAlongTheStopsFacing) {
    const PathSpec path =
        WalkBetween({"A", {0, 0, 0}}, {"B", {-3, 0, 10}, engine::Vector3{-2, 0, 0}}, 0.5f, 1);
    ASSERT_EQ(path.via.size(), 2u);
    // The facing is given with length 2 but counts as a direction: -3 + 1 = -2, where the raw
    // vector would give -1.
    EXPECT_NEAR(path.via[1].x, -2, 1e-5) << "a metre short of the stop, against its facing";
    EXPECT_NEAR(path.via[1].z, 10, 1e-5);
}

}  // namespace
