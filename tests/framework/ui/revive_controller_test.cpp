/*
 * Checks the continue screen that appears over a frozen game: its countdown, its texts, and what
 * its two buttons raise and log. SetUp chooses the song and puts a progress bar holding 42 into
 * the scene; ShowContinueScreen then stops game time, builds the screen with its references and
 * steps the engine to start it. Tests call Continue or Quit directly and count the events.
 * Continue needs one more step before its result can be read, and depends on whether a video is
 * ready.
 */
#include "framework/ui/revive_controller.h"

#include "gameplay/hud/progres_bar.h"
#include "platform/anim/animation_clip.h"
#include "platform/anim/animator_controller.h"
#include "tests/framework/ui/screen_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace screens_test {
namespace {

class ReviveControllerTest : public ScreenFixture {
  protected:
    void SetUp() override {
        StartRegistry();
        userData->SetCurrentSong(Song("Dawn Hills"));
        engine::GameObject& game = engine.CreateGameObject("Game");
        progres = &game.AddComponent<ProgresBar>();
        engine.Step();
        // Written after the step, so the bar's own start cannot overwrite it; this is the score
        // the screen is expected to show.
        progres->mCurrentValue = 42;
    }

    // The continue screen over the frozen game, counting down from `seconds`.
    void ShowContinueScreen(float seconds) {
        // Stops scaled time before the screen exists, so a countdown that relied on it would stay
        // at its first number.
        engine.SetTimeScale(0);
        engine::GameObject& screen = engine.CreateGameObject("Continue");
        revive = &screen.AddComponent<ReviveController>();
        revive->m_CountDownDuration = seconds;
        revive->m_countDownText = &screen.CreateChild("Count").AddComponent<engine::ui::Text>();
        revive->m_ScoreText = &screen.CreateChild("Score").AddComponent<engine::ui::Text>();
        revive->m_songTitleText = &screen.CreateChild("Title").AddComponent<engine::ui::Text>();
        revive->m_noThanks = &screen.CreateChild("NoThanks");
        auto& animator = screen.CreateChild("NoInternet").AddComponent<engine::anim::Animator>();
        auto controller = std::make_shared<engine::anim::AnimatorController>();
        controller->AddState("Idle", std::make_shared<engine::anim::AnimationClip>("Idle", 1));
        controller->AddState(CustomEventListener::kNoInternetState,
                             std::make_shared<engine::anim::AnimationClip>("NoInternet", 1));
        animator.SetController(controller);
        revive->noInternetAnimation = &animator;
        engine.Step();
    }
    // Checks the state's name as well as the enabled flag, because the controller also has an Idle
    // state that an enabled animator could be in.
    bool NoInternetPlaying() const {
        return revive->noInternetAnimation->enabled() &&
               revive->noInternetAnimation->GetCurrentAnimatorStateInfo(0).IsName(
                   CustomEventListener::kNoInternetState);
    }

    ProgresBar* progres = nullptr;
    ReviveController* revive = nullptr;
};

TEST_F(ReviveControllerTest, TheCountdownRunsInRealTimeAndRevealsTheDeclineButtonAtZero) {
    ShowContinueScreen(3);
    struct Moment {
        double after;  // seconds since the last moment
        const char* text;
        bool declineShown;
    };
    // The text is the time left, rounded up. From 3 seconds, 1.05 later leaves 1.95 and shows "2";
    // at 2.9 in total 0.1 is left and it still shows "1"; at 3.05 it reaches "0" and the decline
    // button appears.
    const std::vector<Moment> moments = {
        {0, "3", false},    {1.05, "2", false}, {1.0, "1", false},
        {0.85, "1", false}, {0.15, "0", true},
    };
    double at = 0;
    for (const Moment& m : moments) {
        engine.RunFor(m.after);
        at += m.after;
        EXPECT_EQ(revive->m_countDownText->text, m.text) << at << " s";
        EXPECT_EQ(revive->m_noThanks->activeSelf(), m.declineShown) << at << " s";
    }
    // The countdown must finish without setting the game in motion again.
    EXPECT_EQ(engine.time().timeScale, 0);
}

TEST_F(ReviveControllerTest, ShowsTheRunsScoreAndSongAndLogsTheContinueImpression) {
    ShowContinueScreen(5);
    EXPECT_EQ(revive->m_countDownText->text, "5");
    EXPECT_EQ(revive->m_ScoreText->text, "42");
    EXPECT_EQ(revive->m_songTitleText->text, "Dawn Hills");
    EXPECT_FALSE(revive->noInternetAnimation->enabled());
    // Compares the whole list, so showing the screen may log this one event and nothing else.
    EXPECT_EQ(analytics.events, std::vector<std::string>{"event:Click_Continue"});
    EXPECT_TRUE(log.Contains("LogEvent: Click_Continue"));
}

TEST_F(ReviveControllerTest, ContinueWithoutAVideoKeepsTheScreenAndPlaysTheNoInternetAnimation) {
    ShowContinueScreen(5);
    int continued = 0;
    revive->OnContinueClick.Subscribe([&] { ++continued; });
    struct Case {
        bool videoReady;
        int continued;
        bool noInternet;
    };
    // The rows share one screen and one counter. The second row still expects the animation,
    // because the first row started it and a successful Continue does not stop it.
    for (const Case c : std::vector<Case>{{false, 0, true}, {true, 1, true}}) {
        GlobalInfos::adsAreReady = c.videoReady;
        revive->Continue();
        engine.Step();
        EXPECT_EQ(continued, c.continued) << (c.videoReady ? "video ready" : "no video");
        EXPECT_EQ(NoInternetPlaying(), c.noInternet);
    }
    // Both presses are logged, including the one that had no video to offer.
    EXPECT_EQ(analytics.CountOf("event:song_revive:Dawn Hills"), 2u);
    EXPECT_EQ(analytics.CountOf("event:Song_Revive"), 2u);
}

TEST_F(ReviveControllerTest, QuitRaisesTheQuitClick) {
    ShowContinueScreen(5);
    int quits = 0;
    revive->OnQuitClick.Subscribe([&] { ++quits; });
    revive->Quit();
    EXPECT_EQ(quits, 1);
    // This event is absent from the list logged when the screen opens, so it comes from Quit
    // itself.
    EXPECT_EQ(analytics.CountOf("event:continue_impression:Dawn Hills"), 1u);
}

}  // namespace
}  // namespace screens_test
