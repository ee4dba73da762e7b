// The game scene's small scripts and the simple camera follower.

#include "gameplay/stage/small_scripts.h"

#include "gameplay/paddle/paddle_controller.h"
#include "gameplay/stage/move_camera_whit_paddle.h"
#include "platform/anim/animation_clip.h"
#include "platform/anim/animator_controller.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/transform.h"
#include "platform/physics/box_collider.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;

// Pushed past a limit it jumps to the paddle's place times speed; inside the limits it stays.
TEST(MoveCameraWhitPaddleTest, ItFollowsThePaddleOnlyFromALimit) {
    engine::Engine engine;
    GameObject& paddleObject = engine.CreateGameObject("paddle");
    auto& paddle = paddleObject.AddComponent<PaddleController>();
    auto& follower = engine.CreateGameObject("camera").AddComponent<MoveCameraWhitPaddle>();
    follower.paddleLogic = paddle;
    follower.speed = 2;
    follower.min = -1;
    follower.max = 1;
    // The second row starts and ends at x = 1, so only y and z show that the follower moved. In
    // the third the paddle's x of -0.2 times the speed 2 gives -0.4, while y goes from 0.5 to 1
    // and z from -3 to -6.
    const struct {
        float startX;
        float paddleTime;
        engine::Vector3 expected;
    } cases[] = {
        {0, 0.9f, {0, 0.5f, -3}},          // inside: stays
        {1, 0.9f, {1, 2 * 0.5f, 2 * -3}},  // at max: (0.5, y, z) times 2
        {-1.5f, 0.2f, {-0.4f, 1, -6}},     // beyond min
    };
    for (const auto& c : cases) {
        // A jump multiplies y and z as well, so the whole position is set again for each case.
        follower.transform().SetLocalPosition({c.startX, 0.5f, -3});
        paddle.time = c.paddleTime;
        engine.RunFrames(1);
        const engine::Vector3 at = follower.transform().localPosition();
        EXPECT_NEAR(at.x, c.expected.x, 1e-4f) << c.startX;
        EXPECT_NEAR(at.y, c.expected.y, 1e-4f) << c.startX;
        EXPECT_NEAR(at.z, c.expected.z, 1e-4f) << c.startX;
    }
}

TEST(SmallScriptsTest, ResetSceneLoadsTheCurrentSceneAgain) {
    engine::Engine engine;
    int builds = 0;
    // The builder runs at each load of the scene, so the counter tells a real reload from a scene
    // that merely stayed.
    engine.scenes().Register("stage", 40, [&](engine::Scene& scene) {
        ++builds;
        scene.CreateGameObject("Reset").AddComponent<ResetScene>();
    });
    engine.scenes().LoadSceneAsync("stage");
    // The load does not complete within the call; the frames let it finish before anything is
    // looked up.
    engine.RunFrames(2);
    ASSERT_EQ(builds, 1);
    engine.FindObjectOfType<ResetScene>()->OnClick();
    engine.RunFrames(2);
    EXPECT_EQ(builds, 2);
    // Two would mean that the new scene was added beside the old one.
    EXPECT_EQ(engine.FindObjectsOfType<ResetScene>().size(), 1u) << "the old scene went";
}

TEST(SmallScriptsTest, TestObjectTakesItsPicturesName) {
    engine::Engine engine;
    GameObject& object = engine.CreateGameObject("painting");
    auto& image = object.AddComponent<engine::ui::Image>();
    image.sprite = std::make_shared<engine::Sprite>();
    image.sprite->name = "DawnHills";
    auto& test = object.AddComponent<TestObject>();
    test.painting = image;
    // Id is filled while the frame runs, so the painting and its sprite have to be set before it.
    engine.RunFrames(1);
    EXPECT_EQ(test.Id, "DawnHills");
}

TEST(SmallScriptsTest, CollisionCheckerLogsWhatEntersAndFadeOutTriggersTheFade) {
    engine::LogCapture log;
    engine::Engine engine;
    GameObject& object = engine.CreateGameObject("checker");
    auto& checker = object.AddComponent<CollisionChecker>();
    GameObject& drop = engine.CreateGameObject("PaintDrop 7");
    // The handler is called directly, so no physics step is needed. What it logs is the name of
    // the object the collider sits on.
    checker.OnTriggerEnter(drop.AddComponent<engine::BoxCollider>());
    EXPECT_TRUE(log.Contains("PaintDrop 7"));

    auto clip = std::make_shared<engine::anim::AnimationClip>("Faded", 0.5f);
    auto controller = std::make_shared<engine::anim::AnimatorController>();
    // The animator has to begin in "Shown", because the only transition leads from there.
    controller->AddState("Shown", std::make_shared<engine::anim::AnimationClip>("Shown", 1.0f));
    controller->AddState("Faded", clip);
    // The parameter's name has to be the one the FadeOut script triggers; otherwise the transition
    // would never be taken.
    controller->AddParameter("FadeOut", engine::anim::ParameterType::Trigger);
    controller->AddTransition({"Shown", "Faded", {{"FadeOut"}}});
    auto& animator = object.AddComponent<engine::anim::Animator>();
    animator.SetController(controller);
    auto& fade = object.AddComponent<FadeOut>();
    // A frame for the animator and the script to start before the fade is asked for.
    engine.RunFrames(1);
    fade.FadeOutOnEndGame();
    // FadeOutOnEndGame only asks for the change; the animator makes it when it is next updated, so
    // the state is read after further frames.
    engine.RunFrames(2);
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).name, "Faded");
}

}  // namespace
