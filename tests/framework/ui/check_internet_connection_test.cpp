// The connectivity check answers on a later frame from the video network's reach, and the
// notice tells a missing connection from a video that is not ready yet.

#include "framework/ui/check_internet_connection.h"

#include "platform/anim/animator.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/sdk/ad_network.h"
#include "platform/ui/text.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using engine::sdk::AdNetwork;
using engine::sdk::AdOutcome;

// An empty component, needed because StartCoroutine has to be called on one; it adds no behaviour
// of its own.
struct Owner : engine::Component {};

class CheckInternetConnectionTest : public ::testing::Test {
  protected:
    // The outcome lives in static state and outlasts the engine. Resetting it in the destructor
    // also covers a test that leaves early through an ASSERT.
    ~CheckInternetConnectionTest() override { AdNetwork::ResetStaticState(); }
    engine::Engine engine;
};

TEST_F(CheckInternetConnectionTest, TheAnswerComesAFrameLaterFromTheNetworksReach) {
    Owner* owner = nullptr;
    engine.Build([&] { owner = &engine.CreateGameObject("Owner").AddComponent<Owner>(); });
    // A failed video still counts as connected, because the network was reached; of these three
    // outcomes, unavailable alone answers false.
    for (const auto& [outcome, connected] : {std::pair{AdOutcome::watch, true},
                                             {AdOutcome::fail, true},
                                             {AdOutcome::unavailable, false}}) {
        AdNetwork::SetOutcome(outcome);
        std::optional<bool> answer;
        owner->StartCoroutine(CheckInternetConnection([&](bool said) { answer = said; }));
        // The callback must not run inside StartCoroutine: the answer is still empty here and
        // arrives with the single step below.
        EXPECT_FALSE(answer.has_value());
        engine.Step();
        // ASSERT rather than EXPECT, since the next line dereferences the optional.
        ASSERT_TRUE(answer.has_value());
        EXPECT_EQ(*answer, connected) << static_cast<int>(outcome);
    }
}

TEST_F(CheckInternetConnectionTest, TheNoticeSaysWhichIsMissing) {
    engine::anim::Animator* notice = nullptr;
    engine::ui::Text* title = nullptr;
    engine.Build([&] {
        engine::GameObject& object = engine.CreateGameObject("NoInternet");
        title = &object.CreateChild("Title").AddComponent<engine::ui::Text>();
        object.CreateChild("Text").AddComponent<engine::ui::Text>();
        notice = &object.AddComponent<engine::anim::Animator>();
        auto controller = std::make_shared<engine::anim::AnimatorController>();
        controller->AddState("Hidden", nullptr)
            .AddState("NoInternetAnimation",
                      std::make_shared<engine::anim::AnimationClip>("NoInternetAnimation", 1));
        notice->SetController(controller);
        // Switched off first, so the enabled() check below can pass only if the notice turns the
        // animator on.
        notice->SetEnabled(false);
    });
    PlayNoVideoNotice(*notice, false);
    EXPECT_EQ(title->text, "No internet connection");
    EXPECT_TRUE(notice->enabled());
    EXPECT_TRUE(notice->GetCurrentAnimatorStateInfo(0).IsName("NoInternetAnimation"));
    // The second call finds the notice already showing, so it must replace the earlier title
    // rather than keep it.
    PlayNoVideoNotice(*notice, true);
    EXPECT_EQ(title->text, "No video ready");
}

}  // namespace
