/*
 * Runs one visitor between two stops that face opposite ways and checks that it looks along the
 * stop's facing whenever it idles. The walker picks its own stops and paths from the network, so
 * the test follows it by watching whether its transform is being tweened.
 */
#include "progression/visitors/idle_facing.h"

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/transform.h"
#include "platform/tween/tween_manager.h"
#include "progression/visitors/destination_waypoint.h"
#include "progression/visitors/humanoid_path_manager.h"
#include "progression/visitors/visitor_paths.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector3;

// Two stops in front of paintings on facing walls: the visitor looks at the painting of the stop
// it idles at, and along its path while it walks.
TEST(IdleFacingTest, AnIdlingVisitorFacesItsStopsPainting) {
    engine::LogCapture quiet;
    engine::Engine engine;
    engine::GameObject& gallery = engine.CreateGameObject("Gallery");
    const std::vector<WaypointSpec> stops = {{"West", {-3, 0, 0}, Vector3{-1, 0, 0}},
                                             {"East", {3, 0, 4}, Vector3{1, 0, 0}}};
    engine::GameObject& network = BuildHumanoidPaths(
        gallery, stops,
        {WalkBetween(stops[0], stops[1], 0, 1), WalkBetween(stops[1], stops[0], 0, 1)}, 3);
    HumanoidController* walker = nullptr;
    engine.Build([&] {
        engine::GameObject& figure = engine.CreateGameObject("Visitor");
        walker = &figure.AddComponent<HumanoidController>(9);
        walker->humanoidPathManager = network.GetComponent<HumanoidPathManager>();
        figure.AddComponent<IdleFacing>().walker = *walker;
    });
    auto& tweens = engine.GetSubsystem<engine::tween::TweenManager>();
    int idles = 0, walks = 0;
    bool walking = false;
    for (int frame = 0; frame < 60 * 120; ++frame) {
        engine.Step();
        const bool now = tweens.IsTweening(walker->transform());
        // Only a change between idling and walking is looked at, apart from frame 0, which is let
        // through so that the idle at the start counts too.
        if (now == walking && frame > 0) continue;
        walking = now;
        const Vector3 forward = walker->transform().forward();
        if (walking) {
            ++walks;
            continue;
        }
        ++idles;
        // The facing is read on the first frame of an idle, so the turn must be finished by then:
        // x is -1 at West and 1 at East.
        const float expected = walker->currentWaypoint->name() == "West" ? -1 : 1;
        EXPECT_NEAR(forward.x, expected, 1e-3) << "idling at " << walker->currentWaypoint->name();
    }
    // Idles and walks alternate from a first idle, so four finished walks give five idles.
    EXPECT_GE(walks, 4);
    EXPECT_GE(idles, 5);
}

}  // namespace
