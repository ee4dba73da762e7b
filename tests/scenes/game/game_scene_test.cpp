// The game scene's geometry against the flight legs: a drop is batted exactly when the paddle
// covers its lane at the paddle line, and every missed drop crosses one side volume and the
// miss catcher.

#include "scenes/game/game_scene.h"
#include "gameplay/canvas/splash_manager.h"
#include "gameplay/drops/path_manager.h"
#include "gameplay/paddle/miss_shot_cather.h"
#include "gameplay/paddle/paddle_contacts.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/shapes.h"
#include "scenes/game/game_scene_layout.h"
#include "tests/gameplay/song_run_fixture.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector3;

// Compares the end points of PathManager's paths with the colliders of the loaded scene, without
// flying a drop. LegsOf chains the paths for a lane, each starting where the last one ended, and
// PaddleAtLane moves the paddle's colliders. Touches then sweeps a sphere of the drop's size along
// a leg and reports whether it meets a volume. The constructor loads the scene and keeps plain
// pointers into it, so a test must not load another.
class GameSceneGeometryTest : public ::testing::Test {
  protected:
    GameSceneGeometryTest() {
        ResetRunStaticState();
        RegisterGameScene(engine.scenes(), gameplay_test::SmallContent());
        engine.scenes().LoadSceneAsync(kGameSceneName);
        engine.RunFrames(3);
        paths = engine.FindObjectOfType<PathManager>();
        hit = engine.FindObjectOfType<GetPaletteColision>()->GetComponent<engine::BoxCollider>();
        follower = &engine.Find("PaddleColiders")->transform();
        left = engine.FindObjectOfType<SplashLeft>()->GetComponent<engine::BoxCollider>();
        right = engine.FindObjectOfType<SplashRight>()->GetComponent<engine::BoxCollider>();
        catcher = engine.FindObjectOfType<MissShotCather>()->GetComponent<engine::BoxCollider>();
    }
    ~GameSceneGeometryTest() override { ResetRunStaticState(); }

    // The drop's trigger sphere somewhere along the straight segment a -> b.
    bool Touches(const engine::BoxCollider& volume, Vector3 a, Vector3 b, float from = 0,
                 float to = 1) const {
        // Tries 401 positions, both ends included. From 0 to 0.99 they lie 0.002475 of the leg
        // apart; the spacing has to stay small next to the drop's radius and the volume's
        // thickness.
        for (int i = 0; i <= 400; ++i) {
            const float u = from + (to - from) * static_cast<float>(i) / 400;
            const engine::SphereShape drop{a + (b - a) * u, layout::kDropColliderRadius};
            if (engine::Overlaps(volume.worldShape(), engine::CollisionShape(drop))) return true;
        }
        return false;
    }
    // Places the collider follower directly, one lane step in x per lane. No frame runs between
    // this and the overlap checks, so nothing else moves it in between.
    void PaddleAtLane(int lane) {
        follower->SetPosition(
            {layout::kLane0AtPaddle + layout::kLaneStepAtPaddle * static_cast<float>(lane),
             layout::kPaddleRig.y, layout::kPaddleRig.z});
    }
    struct Legs {
        Vector3 bounce, arrival, missEnd;
    };
    // Only the last point of each path is used, so the tests treat every leg as a straight line.
    // The paths must not be empty, as back() needs an element.
    Legs LegsOf(float lane) {
        const Vector3 bounce = paths->GetBouncePathToTable(lane).back();
        const Vector3 arrival = paths->GetBouncePathToPaddle(bounce).back();
        return {bounce, arrival, paths->GetEndBouncePosition(arrival).back()};
    }

    engine::ScopedTestPreferences preferences;
    engine::LogCapture log;
    engine::Engine engine;
    PathManager* paths = nullptr;
    engine::BoxCollider* hit = nullptr;
    engine::Transform* follower = nullptr;
    engine::BoxCollider *left = nullptr, *right = nullptr, *catcher = nullptr;
};

TEST_F(GameSceneGeometryTest, PaddleBatsExactlyTheLaneItCovers) {
    for (int lane = 0; lane < 12; ++lane) {
        const Legs legs = LegsOf(static_cast<float>(lane));
        for (int paddle = 0; paddle < 12; ++paddle) {
            PaddleAtLane(paddle);
            // Three windows are probed: the way in up to 1% short of the paddle line, the first
            // thousandth of the leg past it, and that whole leg. The gap keeps a proper touch at
            // the line from counting as an early one.
            const bool early = Touches(*hit, legs.bounce, legs.arrival, 0, 0.99f);
            const bool atLine = Touches(*hit, legs.arrival, legs.missEnd, 0, 0.001f);
            const bool behind = Touches(*hit, legs.arrival, legs.missEnd);
            EXPECT_FALSE(early) << "lane " << lane << " paddle " << paddle
                                << ": touched before the line";
            EXPECT_EQ(atLine, paddle == lane) << "lane " << lane << " paddle " << paddle;
            EXPECT_EQ(behind, paddle == lane)
                << "lane " << lane << " paddle " << paddle << " behind the line";
        }
    }
}

TEST_F(GameSceneGeometryTest, EveryMissCrossesOneSideVolumeAndTheCatcher) {
    for (int lane = 0; lane < 12; ++lane) {
        const Legs legs = LegsOf(static_cast<float>(lane));
        EXPECT_TRUE(Touches(*catcher, legs.arrival, legs.missEnd)) << "lane " << lane;
        // Lanes 0 to 5 have to cross the left volume and 6 to 11 the right. Checking both sides
        // for each lane rules out a drop that crosses both or neither.
        EXPECT_EQ(Touches(*left, legs.arrival, legs.missEnd), lane <= 5) << "lane " << lane;
        EXPECT_EQ(Touches(*right, legs.arrival, legs.missEnd), lane >= 6) << "lane " << lane;
        // On its way in and on its way to the canvas a drop touches none of them.
        const Vector3 canvas{legs.arrival.x, layout::kCanvasCentre.y, layout::kCanvasCentre.z - 2};
        // The flight to the canvas is tried as a straight line that keeps the lane's x and ends at
        // a z 2 less than the canvas centre's.
        for (const engine::BoxCollider* volume : {catcher, left, right}) {
            EXPECT_FALSE(Touches(*volume, legs.bounce, legs.arrival)) << "lane " << lane;
            EXPECT_FALSE(Touches(*volume, legs.arrival, canvas)) << "lane " << lane;
        }
    }
}

TEST_F(GameSceneGeometryTest, TheStartDropTouchesNothing) {
    // Lane 100 is far outside the playable 0 to 11, so its legs have to clear all four volumes
    // wherever the paddle stands.
    const Legs legs = LegsOf(100);
    for (int paddle = 0; paddle < 12; ++paddle) {
        PaddleAtLane(paddle);
        for (const engine::BoxCollider* volume : {hit, catcher, left, right}) {
            EXPECT_FALSE(Touches(*volume, legs.bounce, legs.arrival));
            EXPECT_FALSE(Touches(*volume, legs.arrival, legs.missEnd));
        }
    }
}

}  // namespace
