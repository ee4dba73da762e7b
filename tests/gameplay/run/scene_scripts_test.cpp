// The game scene's small scripts: the leftover flow manager's screen switching, own-song
// removal, the trail that ends on a solid hit, and the posed paddle.

#include "gameplay/drops/end_trail.h"
#include "gameplay/paddle/paddle_animations.h"
#include "gameplay/run/game_flow_manager.h"
#include "gameplay/run/global_infos.h"
#include "gameplay/run/remove_if_something.h"
#include "platform/anim/animation_clip.h"
#include "platform/anim/animator_controller.h"
#include "platform/engine/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/tween/tween_manager.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;

// Builds one flow manager with four screens under a shared parent and advances a single frame, so
// each test acts on a manager whose fields were already set when that frame ran. The list keeps
// the order MainMenu, Continue, Pause, WinLose, and the tests index it and read Shown() by that
// order.
class GameFlowManagerTest : public ::testing::Test {
  protected:
    GameFlowManagerTest() {
        GameObject& root = engine.CreateGameObject("Flow");
        flow = &root.AddComponent<GameFlowManager>();
        GameObject& screens = engine.CreateGameObject("Scenes");
        flow->scenesTransform = screens.transform();
        for (const char* name : {"MainMenu", "Continue", "Pause", "WinLose"}) {
            screen.push_back(&screens.CreateChild(name));
        }
        flow->mainMenuScene = *screen[0];
        flow->continueScene = *screen[1];
        flow->pauseScene = *screen[2];
        flow->winLoseScene = *screen[3];
        engine.Step();
    }
    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (const GameObject* s : screen)
            shown.push_back(s->activeSelf());
        return shown;
    }

    // flow and screen are plain pointers to objects created through engine, so they are usable
    // only while it lives.
    engine::Engine engine;
    GameFlowManager* flow = nullptr;
    std::vector<GameObject*> screen;
};

TEST_F(GameFlowManagerTest, ShowSceneLeavesOnlyTheChosenScreenShown) {
    flow->ShowScene(screen[2]);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true, false}));
    // Null is a valid choice: it also hides the Pause screen left on by the call before, leaving
    // none shown.
    flow->ShowScene(nullptr);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false, false}));
}

TEST_F(GameFlowManagerTest, NoThanksShowsTheWinLoseScreen) {
    flow->NoThanksClick();
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false, true}));
}

TEST_F(GameFlowManagerTest, DisableAllOtherButtonsRaisesItsEvent) {
    int raised = 0;
    flow->disableAllButtons.Subscribe([&raised] { ++raised; });
    flow->DisableAllOtherButtons();
    EXPECT_EQ(raised, 1);
}

TEST_F(GameFlowManagerTest, PreviewStopsOnlyTheMusicFade) {
    auto& tweens = engine.GetSubsystem<engine::tween::TweenManager>();
    float fade = 0, other = 0;
    tweens
        .To<float>(
            *flow, [&fade] { return fade; }, [&fade](float v) { fade = v; }, 1.0f, 1.0f)
        .SetId("MusicFade");
    // Same target and length as the fade, but no id: stopping tweens by target would halt this one
    // too. Half a second into a one-second tween it must have passed 0.3, while the fade, stopped
    // before a frame ran, stays at exactly 0.
    tweens.To<float>(
        *flow, [&other] { return other; }, [&other](float v) { other = v; }, 1.0f, 1.0f);
    flow->PreviewSongForSeconds(5, nullptr);
    engine.RunFor(0.5);
    EXPECT_EQ(fade, 0);
    EXPECT_GT(other, 0.3f);
    EXPECT_FALSE(tweens.IsTweening("MusicFade"));
}

TEST(RemoveIfSomething, RemovesItsObjectOnlyInAnOwnSongRun) {
    for (const bool ownSong : {false, true}) {
        // The flags are static and outlive each engine, so they are cleared before each round and
        // after the last. The flag is set before the engine exists, so the component cannot meet a
        // stale value.
        GlobalInfos::Reset();
        GlobalInfos::PlayerLocalSong = ownSong;
        engine::Engine engine;
        engine.CreateGameObject("TitleOnly").AddComponent<RemoveIfSomething>();
        engine.CreateGameObject("Kept");
        engine.RunFrames(2);
        EXPECT_EQ(engine.Find("TitleOnly") == nullptr, ownSong) << "own song " << ownSong;
        EXPECT_NE(engine.Find("Kept"), nullptr);
    }
    GlobalInfos::Reset();
}

TEST(EndTrail, ASolidHitEndsTheTrailAndATriggerDoesNot) {
    for (const bool trigger : {false, true}) {
        engine::Engine engine;
        GameObject& drop = engine.CreateGameObject("Drop");
        drop.AddComponent<engine::BoxCollider>();
        // Both boxes keep their default place and so overlap from the start; being kinematic keeps
        // the drop there without falling. Only isTrigger differs between the rounds, so it alone
        // decides whether the trail stays enabled.
        drop.AddComponent<engine::Rigidbody>().isKinematic = true;
        auto& trail = drop.AddComponent<engine::TrailRenderer>();
        drop.AddComponent<EndTrail>().trailRenderer = trail;
        GameObject& wall = engine.CreateGameObject("Wall");
        wall.AddComponent<engine::BoxCollider>().isTrigger = trigger;
        engine.RunFor(0.1);
        EXPECT_EQ(trail.enabled(), trigger) << (trigger ? "trigger" : "solid");
    }
}

TEST(PaddleAnimations, HoldsThePoseAtTheSceneSetTime) {
    engine::Engine engine;
    GameObject& rig = engine.CreateGameObject("Rig");
    GameObject& paddle = rig.CreateChild("Paddle");
    auto clip = std::make_shared<engine::anim::AnimationClip>(PaddleAnimations::kPoseState, 1.0f);
    // The path names the child under the animator's object. With linear tangents x is 10 times the
    // clip time, so 0.3 s gives 3; a second of running would carry a playing clip well away from
    // that.
    clip->AddTransformCurve("Paddle", engine::anim::TransformChannel::LocalPosition,
                            {{0, {0, 0, 0}}, {1, {10, 0, 0}}}, engine::anim::Tangents::Linear);
    auto controller = std::make_shared<engine::anim::AnimatorController>();
    controller->AddState(PaddleAnimations::kPoseState, clip);
    auto& animator = rig.AddComponent<engine::anim::Animator>();
    animator.SetController(controller);
    auto& pose = rig.AddComponent<PaddleAnimations>();
    pose.animator = animator;
    pose.time = 0.3f;
    engine.RunFor(1.0);
    EXPECT_EQ(animator.speed, 0);
    EXPECT_NEAR(paddle.transform().localPosition().x, 3, 1e-4);
}

}  // namespace
