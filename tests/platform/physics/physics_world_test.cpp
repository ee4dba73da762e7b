#include "platform/physics/physics_world.h"

#include "platform/engine/engine.h"
#include "platform/engine/transform.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// Writes "enter:<other>", "exit:<other>" and "collide:<other>" lines.
class ContactLog : public Component {
  public:
    std::vector<std::string>* lines = nullptr;
    void OnTriggerEnter(Collider& other) override { Add("enter", other); }
    void OnTriggerExit(Collider& other) override { Add("exit", other); }
    void OnCollisionEnter(Collider& other) override { Add("collide", other); }

  private:
    void Add(const char* what, Collider& other) {
        lines->push_back(gameObject().name() + " " + what + ":" + other.gameObject().name());
    }
};

// Counts only objects tagged "paint", as the game's volumes do.
class PaintCounter : public Component {
  public:
    int entered = 0;
    void OnTriggerEnter(Collider& other) override {
        if (other.gameObject().CompareTag("paint")) ++entered;
    }
};

class PhysicsWorldTest : public testing::Test {
  protected:
    GameObject& AddBox(const std::string& name, Vector3 position, Vector3 size, bool trigger) {
        GameObject& object = engine.CreateGameObject(name);
        object.transform().SetPosition(position);
        auto& box = object.AddComponent<BoxCollider>();
        box.size = size;
        box.isTrigger = trigger;
        object.AddComponent<ContactLog>().lines = &lines;
        return object;
    }
    GameObject& AddBall(const std::string& name, Vector3 position, float radius = 0.5f) {
        GameObject& object = engine.CreateGameObject(name);
        object.transform().SetPosition(position);
        object.AddComponent<SphereCollider>().radius = radius;
        object.AddComponent<Rigidbody>().isKinematic = true;
        object.AddComponent<ContactLog>().lines = &lines;
        return object;
    }
    // Moves `object` along x by `step` per fixed step (0.02 s), `count` times.
    void MoveInSteps(GameObject& object, float step, int count) {
        for (int i = 0; i < count; ++i) {
            object.transform().Translate({step, 0, 0}, Space::World);
            engine.Step(0.02);
        }
    }

    std::vector<std::string> lines;  // outlives the engine, whose teardown sends exits
    Engine engine;
};

TEST_F(PhysicsWorldTest, BallThroughTriggerEntersOnceAndExitsOnceOnLeaving) {
    AddBox("volume", {0, 0, 0}, {1, 1, 1}, true);
    GameObject& ball = AddBall("ball", {-3, 0, 0});

    MoveInSteps(ball, 0.25f, 10);  // x from -2.75 to -0.5: in from x = -1
    EXPECT_EQ(lines, (std::vector<std::string>{"volume enter:ball", "ball enter:volume"}));

    lines.clear();
    MoveInSteps(ball, 0.25f, 5);  // to 0.75: still touching
    EXPECT_TRUE(lines.empty());

    MoveInSteps(ball, 0.25f, 5);  // to 2.0: out once past x = 1
    EXPECT_EQ(lines, (std::vector<std::string>{"volume exit:ball", "ball exit:volume"}));
}

TEST_F(PhysicsWorldTest, OnlyTaggedObjectsCountAtATaggedVolume) {
    GameObject& catcher = AddBox("catcher", {0, 0, 0}, {2, 2, 2}, true);
    auto& counter = catcher.AddComponent<PaintCounter>();
    AddBall("paint drop", {0, 0, 0}).SetTag("paint");
    AddBall("other", {0.2f, 0, 0}).SetTag("Untagged");
    engine.Step(0.02);
    engine.Step(0.02);
    EXPECT_EQ(counter.entered, 1);
}

TEST_F(PhysicsWorldTest, SolidCollidersReportOneCollisionPerContact) {
    AddBox("wall", {0, 0, 0}, {1, 4, 4}, false);
    GameObject& ball = AddBall("ball", {-2, 0, 0});
    MoveInSteps(ball, 0.5f, 4);  // to 0: touching from x = -1
    EXPECT_EQ(lines, (std::vector<std::string>{"wall collide:ball", "ball collide:wall"}));

    MoveInSteps(ball, 0.5f, 4);   // out at x = 2
    MoveInSteps(ball, -0.5f, 2);  // back in: a new contact
    EXPECT_EQ(lines.size(), 4u);
}

TEST_F(PhysicsWorldTest, RotatedBoxUsesItsTrueShape) {
    GameObject& diamond = AddBox("diamond", {0, 0, 0}, {2, 2, 2}, true);
    diamond.transform().SetEulerAngles({0, 0, 45});
    // Inside the diamond's axis-aligned bounds (±1.41) but outside its edge.
    GameObject& ball = AddBall("ball", {1.2f, 1.2f, 0}, 0.3f);
    engine.Step(0.02);
    EXPECT_TRUE(lines.empty());
    ball.transform().SetPosition({1.6f, 0, 0});  // at the tip, which reaches x = 1.41
    engine.Step(0.02);
    EXPECT_EQ(lines.size(), 2u);
}

TEST_F(PhysicsWorldTest, ScaleOfTheTransformSizesTheVolume) {
    GameObject& volume = AddBox("volume", {0, 0, 0}, {1, 1, 1}, true);
    AddBall("ball", {2, 0, 0}, 0.5f);
    engine.Step(0.02);
    EXPECT_TRUE(lines.empty());
    volume.transform().SetLocalScale({3, 1, 1});  // reaches x = 1.5
    engine.Step(0.02);
    EXPECT_EQ(lines.size(), 2u);
}

// Between two steps a collider may move further than the volume it passes is deep (a long
// frame, a hitch); the contact is tested along the way it went.
struct PassCase {
    const char* name;
    Vector3 ballFrom, ballTo;      // the ball's moves between two steps
    Vector3 volumeFrom, volumeTo;  // the thin volume's (a paddle swinging sideways)
    bool touches;
};

class PassBetweenSteps : public PhysicsWorldTest, public testing::WithParamInterface<PassCase> {};

TEST_P(PassBetweenSteps, CountsWhenThePathsMeet) {
    const PassCase& c = GetParam();
    GameObject& volume = AddBox("volume", c.volumeFrom, {0.3f, 1, 0.2f}, true);
    volume.AddComponent<Rigidbody>().isKinematic = true;
    GameObject& ball = AddBall("ball", c.ballFrom, 0.1f);
    engine.Step(0.02);
    ASSERT_TRUE(lines.empty()) << "apart where they start";

    ball.transform().SetPosition(c.ballTo);
    volume.transform().SetPosition(c.volumeTo);
    engine.Step(0.02);
    if (!c.touches) {
        EXPECT_TRUE(lines.empty());
        return;
    }
    // Passed right through: the touch begins and ends within the step.
    EXPECT_EQ(lines, (std::vector<std::string>{"volume enter:ball", "ball enter:volume",
                                               "volume exit:ball", "ball exit:volume"}));
    EXPECT_EQ(engine.GetSubsystem<PhysicsWorld>().contactCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, PassBetweenSteps,
    testing::Values(
        // A drop crossing a 0.2-deep volume 2.7 units in one step.
        PassCase{"BallThroughStillVolume", {0, 0, 1}, {0, 0, -1.7f}, {0, 0, 0}, {0, 0, 0}, true},
        PassCase{"BallPastTheSide", {0.5f, 0, 1}, {0.5f, 0, -1.7f}, {0, 0, 0}, {0, 0, 0}, false},
        // The volume sweeps sideways over a ball that stands still.
        PassCase{"VolumeOverStillBall", {0, 0, 0}, {0, 0, 0}, {-2, 0, 0}, {2, 0, 0}, true},
        // Both move: the volume reaches x = 0 only once the ball is long past z = 0.
        PassCase{"VolumeTooLate", {0, 0, 1}, {0, 0, -3}, {-4, 0, 0}, {0.6f, 0, 0}, false},
        PassCase{"VolumeMeetsBallOnTheWay", {0, 0, 1}, {0, 0, -1}, {-1, 0, 0}, {1, 0, 0}, true}),
    [](const testing::TestParamInfo<PassCase>& param) { return std::string(param.param.name); });

// A handler of the first volume may change the collider's course (a bat sends a drop back), so
// volumes passed in one step are met in the order of the way, not in the order they were made.
TEST_F(PhysicsWorldTest, VolumesPassedInOneStepAreMetInTheOrderOfTheWay) {
    AddBox("far", {0, 0, -5}, {2, 2, 1}, true);
    AddBox("near", {0, 0, -1}, {2, 2, 1}, true);
    GameObject& ball = AddBall("ball", {0, 0, 1}, 0.1f);
    engine.Step(0.02);
    ball.transform().SetPosition({0, 0, -8});
    engine.Step(0.02);
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "near enter:ball", "ball enter:near", "near exit:ball", "ball exit:near",
                         "far enter:ball", "ball enter:far", "far exit:ball", "ball exit:far"}));
}

struct LeaveCase {
    const char* name;
    void (*leave)(Engine&, GameObject& ball);
};

class TouchingColliderLeaves : public PhysicsWorldTest,
                               public testing::WithParamInterface<LeaveCase> {};

// The leaving side's own components may have had their OnDisable already (an object's components
// are disabled one by one, and its collider need not be the first): it hears nothing more.
class DisableLog : public Component {
  public:
    std::vector<std::string>* lines = nullptr;
    void OnDisable() override { lines->push_back(gameObject().name() + " disabled"); }
    void OnTriggerExit(Collider& other) override {
        lines->push_back(gameObject().name() + " exit:" + other.gameObject().name());
    }
};

TEST_P(TouchingColliderLeaves, OnlyTheVolumeHearsTheExit) {
    AddBox("volume", {0, 0, 0}, {2, 2, 2}, true);
    GameObject& ball = engine.CreateGameObject("ball");
    ball.AddComponent<DisableLog>().lines = &lines;  // before its collider
    ball.AddComponent<SphereCollider>();
    ball.AddComponent<Rigidbody>();
    engine.Step(0.02);
    ASSERT_EQ(lines, (std::vector<std::string>{"volume enter:ball"}));
    lines.clear();

    GetParam().leave(engine, ball);
    engine.Step(0.02);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "volume exit:ball"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "ball exit:volume"), 0);
    EXPECT_EQ(engine.GetSubsystem<PhysicsWorld>().contactCount(), 0u);
    engine.Step(0.02);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "volume exit:ball"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, TouchingColliderLeaves,
    testing::Values(
        LeaveCase{"Deactivated", [](Engine&, GameObject& ball) { ball.SetActive(false); }},
        LeaveCase{"ColliderDisabled",
                  [](Engine&, GameObject& ball) {
                      ball.GetComponent<SphereCollider>()->SetEnabled(false);
                  }},
        LeaveCase{"Destroyed", [](Engine& engine, GameObject& ball) { engine.Destroy(ball); }}),
    [](const testing::TestParamInfo<LeaveCase>& param) { return std::string(param.param.name); });

TEST_F(PhysicsWorldTest, VolumesWithoutABodyIgnoreEachOther) {
    AddBox("left", {0, 0, 0}, {2, 2, 2}, true);
    AddBox("floor", {0, -1, 0}, {10, 1, 10}, false);
    engine.Step(0.02);
    EXPECT_TRUE(lines.empty());
}

TEST_F(PhysicsWorldTest, NoContactsWhileTimeIsFrozen) {
    AddBox("volume", {0, 0, 0}, {2, 2, 2}, true);
    engine.SetTimeScale(0);
    AddBall("ball", {0, 0, 0});
    engine.RunFor(0.5);
    EXPECT_TRUE(lines.empty());
    engine.SetTimeScale(1);
    engine.Step(0.02);
    EXPECT_EQ(lines.size(), 2u);
}

// A handler that switches the other collider off must not leave it half in the contact list.
class DisableOnEnter : public Component {
  public:
    void OnTriggerEnter(Collider& other) override { other.gameObject().SetActive(false); }
};

TEST_F(PhysicsWorldTest, HandlerDeactivatingTheOtherEndsTheContactCleanly) {
    AddBox("volume", {0, 0, 0}, {2, 2, 2}, true).AddComponent<DisableOnEnter>();
    AddBall("ball", {0, 0, 0});
    engine.Step(0.02);
    EXPECT_EQ(engine.GetSubsystem<PhysicsWorld>().contactCount(), 0u);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "volume exit:ball"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "ball enter:volume"), 0)
        << "an inactive ball hears nothing more";
}

}  // namespace
}  // namespace engine
