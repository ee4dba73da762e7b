#include "progression/visitors/humanoid_motions.h"

#include "platform/anim/animator.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/transform.h"
#include "progression/visitors/humanoid_figure.h"
#include "progression/visitors/humanoid_rig.h"
#include "progression/visitors/stride_sync.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

namespace rig = humanoid_rig;
using engine::Vector3;

// One figure of rig height whose clips are looked at pose by pose (animator speed 0).
class FigurePoseTest : public ::testing::Test {
  protected:
    FigurePoseTest() {
        FigureLook look;
        look.height = rig::kRigHeight;
        BuildHumanoidFigure(figure, look);
        animator.SetController(humanoid_motions::VisitorController());
        animator.speed = 0;
    }
    // The pose `seconds` into a visitor's or a dancer's state.
    void Pose(std::string_view state, float seconds) {
        if (!animator.HasState(state)) animator.SetController(humanoid_motions::DancerController());
        const float length = animator.controller()->FindState(state)->clip->length();
        animator.Play(state, 0, seconds / length);
        engine.Step();
    }
    Vector3 Foot(std::string_view joint) const {
        return figure.transform().Find(joint)->position();
    }

    engine::Engine engine;
    engine::GameObject& figure = engine.CreateGameObject("Visitor");
    engine::anim::Animator& animator = figure.AddComponent<engine::anim::Animator>();
};

float Spread(const std::vector<Vector3>& points) {
    float widest = 0;
    for (const Vector3& a : points) {
        for (const Vector3& b : points)
            widest = std::max(widest, glm::length(Vector3{a.x - b.x, 0, a.z - b.z}));
    }
    return widest;
}

// Carried forward at the walk's pace, the figure's planted foot stays where it landed: no
// sliding, and the sole on the floor.
TEST_F(FigurePoseTest, APlantedFootStaysPutAsTheFigureWalksOnAtItsPace) {
    for (int variant = 1; variant <= humanoid_motions::kVariants; ++variant) {
        const std::string state = humanoid_motions::WalkState(variant);
        const float pace = humanoid_motions::WalkPace(state);
        Pose(state, 0);
        const float cycle = animator.GetCurrentAnimatorStateInfo(0).length / 4;
        std::vector<Vector3> planted;
        for (int i = 1; i < 20; ++i) {  // the left foot's stance: the first half of the stride
            const float t = cycle * 0.5f * static_cast<float>(i) / 20;
            figure.transform().SetPosition({0, 0, pace * t});
            Pose(state, t);
            planted.push_back(Foot(rig::kFootL));
            EXPECT_NEAR(planted.back().y, rig::kAnkle, 0.015f) << state << " at " << t;
        }
        EXPECT_LT(Spread(planted), 0.03f) << state;
        EXPECT_GT(pace, 0.8f) << state;
    }
}

struct StandingMotion {
    const char* state;
    float slide;  // metres a foot may move over the clip
};

class StandingMotions : public FigurePoseTest,
                        public ::testing::WithParamInterface<StandingMotion> {};

// Idles and dances move the body over feet that stay on the spot.
TEST_P(StandingMotions, KeepBothFeetOnTheirSpot) {
    Pose(GetParam().state, 0);
    const float length = animator.GetCurrentAnimatorStateInfo(0).length;
    std::vector<Vector3> left, right;
    for (int i = 0; i <= 40; ++i) {
        Pose(GetParam().state, length * static_cast<float>(i) / 40);
        left.push_back(Foot(rig::kFootL));
        right.push_back(Foot(rig::kFootR));
        EXPECT_NEAR(left.back().y, rig::kAnkle, 0.02f);
        EXPECT_NEAR(right.back().y, rig::kAnkle, 0.02f);
    }
    EXPECT_LT(Spread(left), GetParam().slide);
    EXPECT_LT(Spread(right), GetParam().slide);
}

INSTANTIATE_TEST_SUITE_P(
    Clips, StandingMotions,
    ::testing::Values(StandingMotion{"Idle1", 0.03f}, StandingMotion{"Idle2", 0.03f},
                      StandingMotion{"Idle3", 0.03f}, StandingMotion{"Idle4", 0.03f},
                      StandingMotion{"Groove", 0.03f}, StandingMotion{"Wave", 0.03f},
                      // a twist pivots on the feet: the hips turn the hip joints round
                      StandingMotion{"Twist", 0.07f}, StandingMotion{"Disco", 0.03f}),
    [](const ::testing::TestParamInfo<StandingMotion>& motion) {
        return std::string(motion.param.state);
    });

// A joint one clip poses and the next does not would keep the first clip's pose for ever: within
// each controller, every clip poses the same joints.
TEST(MotionControllersTest, EveryClipOfAControllerPosesTheSameJoints) {
    engine::Engine engine;
    engine::GameObject& figure = engine.CreateGameObject("Visitor");
    BuildHumanoidFigure(figure, FigureLook{});
    for (const auto& controller :
         {humanoid_motions::VisitorController(), humanoid_motions::DancerController()}) {
        const auto& states = controller->states();
        const auto first = states.front().clip->BoundTransforms(figure);
        std::set<engine::Transform*> expected(first.begin(), first.end());
        EXPECT_GE(expected.size(), 13u) << "hips, spine, head and the limbs' joints";
        for (const auto& state : states) {
            const auto bound = state.clip->BoundTransforms(figure);
            EXPECT_EQ(std::set<engine::Transform*>(bound.begin(), bound.end()), expected)
                << state.name;
        }
    }
}

TEST(DancerControllerTest, HasAStateForEveryDance) {
    const auto controller = humanoid_motions::DancerController();
    ASSERT_GE(humanoid_motions::DanceNames().size(), 4u);
    for (const std::string& dance : humanoid_motions::DanceNames())
        EXPECT_NE(controller->FindState(dance), nullptr) << dance;
}

// A walker moving at 1.5 m/s, half again as tall as the rig, plays its walk at the speed that
// keeps its feet still; standing still it plays its idle at speed 1.
TEST(StrideSyncTest, PlaysTheWalkAtTheFiguresGroundSpeed) {
    engine::Engine engine;
    engine::GameObject& figure = engine.CreateGameObject("Visitor");
    figure.transform().SetLocalScale({1.5f, 1.5f, 1.5f});
    auto& animator = figure.AddComponent<engine::anim::Animator>();
    animator.SetController(humanoid_motions::VisitorController());
    animator.Play(humanoid_motions::WalkState(2));
    figure.AddComponent<StrideSync>().animator = animator;
    for (int frame = 0; frame < 60; ++frame) {
        figure.transform().SetPosition(figure.transform().position() + Vector3{0, 0, 1.5f / 60});
        engine.Step();
    }
    const float pace = humanoid_motions::WalkPace(humanoid_motions::WalkState(2));
    EXPECT_NEAR(animator.speed, 1.5f / (pace * 1.5f), 0.03f);
    animator.Play(humanoid_motions::IdleState(1));
    engine.Step();
    EXPECT_EQ(animator.speed, 1);
}

}  // namespace
