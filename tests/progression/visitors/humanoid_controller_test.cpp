/*
 * Runs visitors over small networks of waypoints and checks that they share them without clashes.
 * A test builds the network first and then adds walkers, which take the manager pointer and claim
 * waypoints; occupancy flags, the tween manager and the log show what they do next. The tests
 * cover exclusive waypoints in crowds, the animator parameters and pace of each walk variant, and
 * visitors that have nowhere to go or nowhere to stand.
 */
#include "progression/visitors/humanoid_controller.h"

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/transform.h"
#include "platform/tween/tween_manager.h"
#include "progression/visitors/destination_waypoint.h"
#include "progression/visitors/humanoid_motions.h"
#include "progression/visitors/humanoid_path_manager.h"
#include "progression/visitors/visitor_paths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {

using engine::Vector3;

// Walkers on a network of stops, stepped on the virtual clock.
class WalkerTest : public ::testing::Test {
  protected:
    // `count` stops on a circle, a path from each to each other one taking `duration` s.
    void BuildEveryWayNetwork(int count, float duration) {
        // Places the stops evenly on a circle of radius 5 and links each ordered pair, so 3 stops
        // give 6 paths. The one point between the ends is their midpoint, which keeps the path on
        // a straight line.
        std::vector<WaypointSpec> stops;
        for (int i = 0; i < count; ++i) {
            const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(count);
            stops.push_back(
                {"W" + std::to_string(i), {5 * std::cos(angle), 0, 5 * std::sin(angle)}});
        }
        std::vector<PathSpec> paths;
        for (const WaypointSpec& a : stops) {
            for (const WaypointSpec& b : stops) {
                if (a.name == b.name) continue;
                paths.push_back({a.name, {b.name}, {(a.position + b.position) * 0.5f}, duration});
            }
        }
        Build(stops, paths);
    }
    // Has to run before Stop and AddWalkers, because both use the manager pointer set here.
    void Build(const std::vector<WaypointSpec>& stops, const std::vector<PathSpec>& paths) {
        manager = BuildHumanoidPaths(gallery, stops, paths, 11).GetComponent<HumanoidPathManager>();
    }
    // The name must belong to a built stop, as the result of the search is dereferenced unchecked.
    DestinationWaypoint& Stop(const std::string& name) const {
        return *manager->transform().Find(name)->gameObject().GetComponent<DestinationWaypoint>();
    }
    // Walkers without a body: the choices and the walks alone.
    void AddWalkers(int count, bool animated = false) {
        engine.Build([&] {
            for (int i = 0; i < count; ++i) {
                engine::GameObject& figure =
                    engine.CreateGameObject("Visitor " + std::to_string(i));
                auto& walker = figure.AddComponent<HumanoidController>(100 + i);
                walker.humanoidPathManager = manager;
                // Without an animator `anims` stays unset, and the walker still has to choose and
                // walk.
                if (animated) {
                    auto& animator = figure.AddComponent<engine::anim::Animator>();
                    animator.updateMode = engine::anim::AnimatorUpdateMode::UnscaledTime;
                    animator.SetController(humanoid_motions::VisitorController());
                    walker.anims = animator;
                }
                walkers.push_back(&walker);
            }
        });
    }
    bool Walking(const HumanoidController& walker) {
        // A walk is a tween on the walker's own transform, so an active tween there means it is on
        // its way.
        return engine.GetSubsystem<engine::tween::TweenManager>().IsTweening(walker.transform());
    }

    engine::LogCapture log;
    engine::Engine engine;
    engine::GameObject& gallery = engine.CreateGameObject("Gallery");
    HumanoidPathManager* manager = nullptr;
    std::vector<HumanoidController*> walkers;
};

// Each crowd has fewer visitors than waypoints, so there is a free one to move to; 2 on 3 and 7 on
// 8 leave just one.
struct Crowd {
    int visitors;
    int waypoints;
};

class ExclusiveWaypoints : public WalkerTest, public ::testing::WithParamInterface<Crowd> {};

// Every frame of twenty minutes: each visitor holds its own waypoint, only the visitors' waypoints
// are taken, and one standing still stands on its waypoint.
TEST_P(ExclusiveWaypoints, NoTwoVisitorsEverStandAtOrHeadForOneWaypoint) {
    BuildEveryWayNetwork(GetParam().waypoints, 3);
    AddWalkers(GetParam().visitors);
    int arrivals = 0;
    std::vector<DestinationWaypoint*> last(walkers.size(), nullptr);
    // 24000 steps of 0.05 s make the twenty minutes.
    for (int frame = 0; frame < 24000; ++frame) {
        engine.Step(0.05);
        std::set<DestinationWaypoint*> held;
        for (size_t i = 0; i < walkers.size(); ++i) {
            DestinationWaypoint* waypoint = walkers[i]->currentWaypoint.get();
            ASSERT_NE(waypoint, nullptr);
            ASSERT_TRUE(waypoint->GetIsOccupied());
            // The set is new each frame, and insert reports false when an earlier visitor in the
            // same frame already holds this waypoint.
            ASSERT_TRUE(held.insert(waypoint).second) << "two visitors hold " << waypoint->name();
            // Counts a change of waypoint since the previous frame; the first frame has none to
            // compare with and adds nothing.
            arrivals += last[i] != nullptr && last[i] != waypoint ? 1 : 0;
            last[i] = waypoint;
            // In mid-walk the position lies between stops, so it is compared with the waypoint
            // when no tween is running.
            if (!Walking(*walkers[i])) {
                const Vector3 at = walkers[i]->transform().position();
                const Vector3 stop = waypoint->transform().position();
                ASSERT_NEAR(at.x, stop.x, 1e-3);
                ASSERT_NEAR(at.z, stop.z, 1e-3);
            }
        }
        int occupied = 0;
        for (const auto& waypoint : manager->allDestinationWaypoints)
            occupied += waypoint->GetIsOccupied() ? 1 : 0;
        // Catches a waypoint left marked after its visitor moved on: with 2 visitors on 3
        // waypoints the count would rise to 3.
        ASSERT_EQ(occupied, GetParam().visitors) << "at frame " << frame;
    }
    // About one walk per visitor every 11 s (8 s of idling on average, 3 s of walking).
    EXPECT_GT(arrivals, GetParam().visitors * 50);
}

INSTANTIATE_TEST_SUITE_P(Crowds, ExclusiveWaypoints,
                         ::testing::Values(Crowd{2, 3}, Crowd{7, 8}, Crowd{12, 20}),
                         [](const ::testing::TestParamInfo<Crowd>& crowd) {
                             // Gives names such as "2on3"; test names may hold only letters,
                             // digits and underscores.
                             return std::to_string(crowd.param.visitors) + "on" +
                                    std::to_string(crowd.param.waypoints);
                         });

// One visitor walking two 10 s paths back and forth: the animator parameters of each idle and
// walk, the 1-15 s idles and each walk's time for its variant.
TEST_F(WalkerTest, IdlesThenWalksWithTheParametersAndPaceOfItsVariant) {
    // With one visitor and two stops the other stop is free, so no attempt fails and idles and
    // walks alternate.
    Build({{"A", {0, 0, 0}}, {"B", {6, 0, 0}}},
          {{"A", {"B"}, {{3, 0, 1}}, 10}, {"B", {"A"}, {{3, 0, -1}}, 10}});
    AddWalkers(1, true);
    HumanoidController& walker = *walkers.front();
    engine::anim::Animator& animator = *walker.anims;

    struct Phase {
        bool walking;
        double since;
        int variant;
    };
    std::vector<Phase> phases;
    std::vector<double> resetTimes;
    bool walkingSeen = false;
    for (int frame = 0; frame < 60 * 400; ++frame) {
        engine.Step();
        const double now = engine.time().unscaledTime;
        const int walk = animator.GetInteger("walk"), idle = animator.GetInteger("idle");
        ASSERT_TRUE((walk == 0) != (idle == 0)) << "walking or idling, never both or neither";
        const bool walking = walk != 0;
        const int variant = walking ? walk : idle;
        ASSERT_EQ(variant, walker.randomAnim);
        ASSERT_EQ(
            animator.GetCurrentAnimatorStateInfo(0).name,
            walking ? humanoid_motions::WalkState(variant) : humanoid_motions::IdleState(variant));
        // A raised "reset" is recorded even when the phase has not changed. One that stayed up for
        // a second frame would add an extra time and break the equal counts at the end.
        if (phases.empty() || walking != walkingSeen || animator.GetBool("reset")) {
            if (animator.GetBool("reset")) resetTimes.push_back(now);
            if (phases.empty() || walking != walkingSeen) phases.push_back({walking, now, variant});
            walkingSeen = walking;
        }
    }
    // Even with 15 s idles and 13 s walks throughout, 400 s hold 14 full rounds of two phases, so
    // 20 does not depend on the draw.
    ASSERT_GT(phases.size(), 20u);
    // The last phase is cut off by the end of the run, so its length is not judged.
    for (size_t i = 0; i + 1 < phases.size(); ++i) {
        const double lasted = phases[i + 1].since - phases[i].since;
        if (phases[i].walking) {
            // The path's 10 s times the variant's multiplier: 0.7 gives 7 s for variant 1, 1.3
            // gives 13 s for variant 4, and variants 2 and 3 keep 10 s.
            const double expected = phases[i].variant == 1 ? 7 : phases[i].variant == 4 ? 13 : 10;
            EXPECT_NEAR(lasted, expected, 2.5 / 60)
                << "walk " << i << ", variant " << phases[i].variant;
        } else {
            EXPECT_GE(lasted, 1 - 1.5 / 60) << "idle " << i;
            EXPECT_LE(lasted, 15 + 1.5 / 60) << "idle " << i;
        }
    }
    // "reset" stands for one frame at each change (0.01 s is less than a frame).
    EXPECT_EQ(resetTimes.size(), phases.size());
}

TEST_F(WalkerTest, WalkingMultiplierOfEachVariant) {
    // Made without an engine or an animator, since the multiplier follows from randomAnim.
    HumanoidController walker;
    const float expected[] = {0.7f, 1.0f, 1.0f, 1.3f};
    for (int variant = 1; variant <= 4; ++variant) {
        walker.randomAnim = variant;
        EXPECT_FLOAT_EQ(walker.GetWalkingMultiplier(), expected[variant - 1]) << variant;
    }
}

// A path may list only waypoints that are never free: each attempt fails, the visitor stays on
// its waypoint and the waypoint stays taken.
TEST_F(WalkerTest, AVisitorWithNoReachableDestinationKeepsIdlingInPlace) {
    Build({{"A", {0, 0, 0}}, {"B", {6, 0, 0}}, {"Taken", {3, 0, 5}}},
          {{"A", {"Taken"}, {}, 4}, {"B", {"Taken"}, {}, 4}});
    // Marked before the walker is added, so the walker starts on A or B, whose paths lead nowhere
    // else.
    Stop("Taken").SetIsOccupied(true);
    AddWalkers(1);
    engine.RunFor(1);
    DestinationWaypoint* start = walkers.front()->currentWaypoint.get();
    const Vector3 where = walkers.front()->transform().position();
    engine.RunFor(240);
    EXPECT_EQ(walkers.front()->currentWaypoint.get(), start);
    EXPECT_TRUE(start->GetIsOccupied());
    EXPECT_EQ(walkers.front()->transform().position(), where);
    size_t attempts = 0, failures = 0;
    for (const engine::LogLine& line : log.Lines()) {
        attempts += line.text.starts_with("HUMAN NAME: ") ? 1 : 0;
        failures += line.text == "PATH NOT FOUND" ? 1 : 0;
    }
    // 240 / 16 asks for 15 attempts, the spare second covering frame rounding on a 15 s idle.
    EXPECT_GE(attempts, 240u / 16);  // an attempt after every idle of at most 15 s
    EXPECT_EQ(failures, attempts);
}

TEST_F(WalkerTest, AWaypointSomeoneStandsOnIsNeverWalkedTo) {
    BuildEveryWayNetwork(3, 2);
    // Nobody holds W1; the flag alone has to keep the walker from starting there or choosing it.
    Stop("W1").SetIsOccupied(true);
    AddWalkers(1);
    std::set<std::string> visited;
    for (int frame = 0; frame < 60 * 300; ++frame) {
        engine.Step();
        visited.insert(walkers.front()->currentWaypoint->gameObject().name());
    }
    // Equality checks both sides: W1 is never held, and the walker does reach the two free stops.
    EXPECT_EQ(visited, (std::set<std::string>{"W0", "W2"}));
    EXPECT_TRUE(Stop("W1").GetIsOccupied());
}

TEST_F(WalkerTest, AVisitorBeyondTheWaypointsStaysOut) {
    BuildEveryWayNetwork(2, 2);
    // The first two walkers take both stops, so the third finds none, is switched off and leaves a
    // warning.
    AddWalkers(3);
    engine.RunFor(60);
    EXPECT_FALSE(walkers[2]->gameObject().activeSelf());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no free waypoint for Visitor 2"));
    EXPECT_NE(walkers[0]->currentWaypoint, walkers[1]->currentWaypoint);
}

}  // namespace
