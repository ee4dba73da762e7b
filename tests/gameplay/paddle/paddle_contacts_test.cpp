// The paddle's strike volume on the game scene.

#include "gameplay/paddle/paddle_contacts.h"
#include "gameplay/stage/camera_menager.h"
#include "platform/physics/box_collider.h"
#include "tests/gameplay/song_run_fixture.h"

namespace gameplay_test {
namespace {

// Drops are bare tagged colliders handed straight to the sensor's trigger handler, and the strike
// is read back from the state of the skin's animator.
class StrikeTest : public SongRunTest {
  protected:
    void SetUp() override {
        Prepare(EvenNotes(6), std::nullopt);
        engine.SetTimeScale(1);
        engine.RunFor(0.5);  // well past the camera's quick-strike window from time 0
        sensor = engine.FindObjectOfType<Sensor>();
        camera = engine.FindObjectOfType<CameraMenager>();
        ASSERT_NE(sensor, nullptr);
        ASSERT_NE(camera, nullptr);
    }
    // Each call makes a new object, so two calls stand for two different drops.
    engine::Collider& Drop(const std::string& name) {
        engine::GameObject& object = engine.CreateGameObject(name);
        object.SetTag("paint");
        return object.AddComponent<engine::BoxCollider>();
    }
    engine::anim::AnimatorStateInfo Strike() const {
        return sensor->shotAnimationControler->GetCurrentAnimatorStateInfo(0);
    }
    // Either strike state counts, so the tests do not depend on which of the two the sensor plays.
    bool Striking() const { return Strike().IsName("Strike") || Strike().IsName("Strike2"); }

    Sensor* sensor = nullptr;
    CameraMenager* camera = nullptr;
};

TEST_F(StrikeTest, TheSameDropEnteringTwiceStrikesOnce) {
    engine::Collider& drop = Drop("drop");
    sensor->OnTriggerEnter(drop);
    ASSERT_TRUE(Striking());
    engine.RunFor(0.1);  // half of the 0.2 s strike
    const engine::anim::AnimatorStateInfo before = Strike();
    ASSERT_GT(before.normalizedTime, 0.3f);
    sensor->OnTriggerEnter(drop);
    EXPECT_EQ(Strike().name, before.name);
    // Halfway through the strike the normalized time is about 0.5. A restart would put it back to
    // 0, so an unchanged value shows that the second entry was ignored.
    EXPECT_FLOAT_EQ(Strike().normalizedTime, before.normalizedTime) << "the strike plays on";
    engine.RunFor(0.5);
    EXPECT_NEAR(camera->transform().localPosition().z, -10, 1e-3)
        << "a single strike does not pull the camera in";

    ASSERT_FALSE(Striking()) << "the strike is over";
    sensor->OnTriggerEnter(Drop("next drop"));
    EXPECT_TRUE(Striking()) << "another drop strikes again";
    EXPECT_EQ(Strike().normalizedTime, 0);
}

// The strike clips' last frame calls the strike controller, which puts the skin back at rest
// where the paddle is.
TEST_F(StrikeTest, AStrikesEndReturnsTheSkinToRestThroughTheStrikeController) {
    engine::Transform& skin = sensor->shotAnimationControler->transform();
    // Taken before the strike, because the skin's local position is relative to the paddle and
    // would read zero even if the paddle itself had moved.
    const engine::Vector3 paddle = skin.parent()->position();
    sensor->OnTriggerEnter(Drop("drop"));
    ASSERT_TRUE(Striking());
    // Longer than the 0.2 s strike, so its last frame has been played.
    engine.RunFor(0.3);
    EXPECT_TRUE(Strike().IsName("ShotAnimation")) << Strike().name;
    EXPECT_EQ(skin.localPosition(), (engine::Vector3{0, 0, 0}));
    EXPECT_NEAR(engine::Distance(skin.parent()->position(), paddle), 0, 1e-4)
        << "the paddle stays where its pose puts it";
}

}  // namespace
}  // namespace gameplay_test
