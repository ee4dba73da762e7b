/*
 * Checks how a dancer picks up its surroundings and how it changes dances over time. The fixture
 * builds a group that lists three dances and a child figure with a body, an animator and the
 * dancer. One test looks at what the dancer took from the group and the body at build time. The
 * other steps ten minutes of real time with the time scale at zero and infers each change from the
 * animator's state, then checks the waits, the body's position and the variety of dances.
 */
#include "progression/visitors/dancing_humanoid.h"

#include "platform/anim/animator.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/transform.h"
#include "progression/visitors/dancing_humans_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// A group of three dances, each a long clip that moves nothing the test looks at, so a dance
// change shows as the state's time starting again.
class DancerTest : public ::testing::Test {
  protected:
    DancerTest() {
        auto controller = std::make_shared<engine::anim::AnimatorController>();
        for (const char* dance : {"Robot", "Shuffle", "Spin"}) {
            // At 100 s the clip outlasts the longest wait of 40 s, so played time that falls means
            // a restart and not a loop.
            auto clip = std::make_shared<engine::anim::AnimationClip>(dance, 100, true);
            clip->AddTransformCurve("Unused", engine::anim::TransformChannel::LocalPosition,
                                    {{0, {0, 0, 0}}, {100, {1, 0, 0}}});
            controller->AddState(dance, clip);
        }
        // The group's dance list and the body's position must be set inside this call: the first
        // test finds both already taken over without stepping the engine.
        engine.Build([&] {
            engine::GameObject& group = engine.CreateGameObject("Dancers");
            group.AddComponent<DancingHumansController>().allDances = {"Robot", "Shuffle", "Spin"};
            engine::GameObject& figure = group.CreateChild("Dancer");
            body = &figure.CreateChild("Body").transform();
            body->SetPosition({1, 0.9f, 2});
            animator = &figure.AddComponent<engine::anim::Animator>();
            // On scaled time the animator would stand still in the frozen-time test, and played
            // time could not show a change.
            animator->updateMode = engine::anim::AnimatorUpdateMode::UnscaledTime;
            animator->SetController(controller);
            dancer = &figure.AddComponent<DancingHumanoid>(5);
            dancer->anim = *animator;
        });
    }

    engine::LogCapture log;
    engine::Engine engine;
    engine::Transform* body = nullptr;
    engine::anim::Animator* animator = nullptr;
    DancingHumanoid* dancer = nullptr;
};

TEST_F(DancerTest, TakesItsGroupsDancesAndWhereItsBodyStands) {
    EXPECT_EQ(dancer->allDanceMoveNames, (std::vector<std::string>{"Robot", "Shuffle", "Spin"}));
    EXPECT_EQ(dancer->startPosition, (engine::Vector3{1, 0.9f, 2}));
    ASSERT_TRUE(dancer->dancingHumansController);
}

// With the time scale at 0 the dances still change, every 20-40 s of real time, each change
// starting a random dance from its beginning and putting the body back where it stood.
TEST_F(DancerTest, ChangesDanceEvery20To40RealSecondsWhileTimeIsFrozen) {
    engine.SetTimeScale(0);
    std::vector<double> changes;
    std::vector<std::string> danced;
    std::string state;
    float played = 0;
    // 18000 frames of 1/30 s make 600 s.
    for (int frame = 0; frame < 30 * 600; ++frame) {
        // Drift the body, as a dance that moves it would.
        body->SetPosition(body->position() + engine::Vector3{0.001f, 0, 0});
        engine.Step(1.0 / 30);
        const engine::anim::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
        // The same dance may be drawn twice running, so a new name is not enough; a drop in played
        // time catches the repeat. The first frame has no earlier state to compare with.
        if (frame > 0 && (info.name != state || info.normalizedTime < played)) {
            changes.push_back(engine.time().unscaledTime);
            danced.push_back(info.name);
            EXPECT_EQ(body->position(), dancer->startPosition)
                << "at the change at " << changes.back();
        }
        state = info.name;
        played = info.normalizedTime;
    }
    // 600 s at no more than 40 s a wait hold about 15 changes; 14 allows for the edges of the run.
    ASSERT_GE(changes.size(), 14u);
    double shortest = 100, longest = 0;
    for (size_t i = 0; i + 1 < changes.size(); ++i) {
        shortest = std::min(shortest, changes[i + 1] - changes[i]);
        longest = std::max(longest, changes[i + 1] - changes[i]);
    }
    // Changes are noticed at frame ends, so a 20 s wait may measure slightly less; 1.5 frames
    // allow 0.05 s.
    EXPECT_GE(shortest, 20 - 1.5 / 30);
    EXPECT_LE(longest, 40 + 1.5 / 30);
    EXPECT_GT(longest - shortest, 5) << "the waits are drawn at random";
    // std::unique drops only neighbouring repeats, so equal names have to be brought together
    // first.
    std::sort(danced.begin(), danced.end());
    danced.erase(std::unique(danced.begin(), danced.end()), danced.end());
    EXPECT_EQ(danced.size(), 3u) << "every dance comes up";
    EXPECT_TRUE(log.Contains("HUMANOID: Dancer"));
    EXPECT_TRUE(log.Contains("DANCE: "));
}

}  // namespace
