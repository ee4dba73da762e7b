/*
 * Checks that ending a strike moves the parent to where the striking child stood, clears the
 * child's offset and restarts the shot state.
 */
#include "gameplay/paddle/strike_controller.h"

#include "platform/anim/animation_clip.h"
#include "platform/anim/animator_controller.h"
#include "platform/engine/engine.h"
#include "platform/engine/transform.h"

#include <gtest/gtest.h>

namespace {

TEST(StrikeController, TheEndOfAStrikeHandsItsPlaceToTheParentAndPlaysItAgain) {
    engine::Engine engine;
    engine::GameObject& parent = engine.CreateGameObject("Skin");
    parent.transform().SetPosition({1, 0, 0});
    engine::GameObject& striker = parent.CreateChild("Strike");
    striker.transform().SetLocalPosition({0.5f, 2, 0});
    auto controller = std::make_shared<engine::anim::AnimatorController>();
    controller->AddState("Idle", nullptr)
        .AddState(StrikeController::kShotState,
                  std::make_shared<engine::anim::AnimationClip>("ShotAnimation", 0.2f));
    auto& animator = striker.AddComponent<engine::anim::Animator>();
    animator.SetController(controller);
    auto& strike = striker.AddComponent<StrikeController>();
    strike.anim = animator;
    engine.Step();

    // Called directly, as no animation event is set on the clip here.
    strike.AnimationFinished();
    // The parent at (1, 0, 0) plus the child's offset (0.5, 2, 0) gives (1.5, 2, 0). Zeroing the
    // offset keeps the child in place; otherwise it would count twice and put the child at (2, 4,
    // 0).
    EXPECT_EQ(parent.transform().position(), (engine::Vector3{1.5f, 2, 0}));
    EXPECT_EQ(striker.transform().localPosition(), (engine::Vector3{0, 0, 0}));
    const auto state = animator.GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(state.IsName(StrikeController::kShotState));
    EXPECT_EQ(state.normalizedTime, 0);
}

}  // namespace
