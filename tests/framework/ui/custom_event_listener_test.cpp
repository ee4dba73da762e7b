/*
 * Checks how a click on a song turns into either the loading overlay or the no-internet animation,
 * and when an unlock is written to the preferences. The fixture wires a listener to a home screen,
 * an overlay and an animator, then steps once so that the listener starts with those references in
 * place. Tests invoke the screen's click event and read back the overlay's active flag and the
 * animator's enabled flag. Cases that depend on a video need a further step, because the
 * connectivity check answers a frame later.
 */
#include "framework/ui/custom_event_listener.h"

#include "framework/ui/home_ui.h"
#include "framework/ui/result_screen_controller.h"
#include "platform/anim/animation_clip.h"
#include "platform/anim/animator_controller.h"
#include "platform/engine/preferences.h"
#include "tests/framework/ui/screen_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace screens_test {
namespace {

class CustomEventListenerTest : public ScreenFixture {
  protected:
    void SetUp() override {
        StartRegistry();
        engine::GameObject& menu = engine.CreateGameObject("Menu");
        home = &menu.AddComponent<HomeUI>();
        loading = &engine.CreateGameObject("Loading");
        auto& animator =
            engine.CreateGameObject("NoInternet").AddComponent<engine::anim::Animator>();
        auto controller = std::make_shared<engine::anim::AnimatorController>();
        controller->AddState("Idle", std::make_shared<engine::anim::AnimationClip>("Idle", 1));
        controller->AddState(CustomEventListener::kNoInternetState,
                             std::make_shared<engine::anim::AnimationClip>("NoInternet", 1));
        animator.SetController(controller);
        listener = &engine.CreateGameObject("Listener").AddComponent<CustomEventListener>();
        // The references go in before the step at the end of SetUp; the listener's Start works
        // from them, so a later change needs another Start call, as the result screen's test
        // makes.
        listener->homeUI = home;
        listener->loadingScreen = loading;
        listener->noInternetAnimation = &animator;
        CustomUserData::AddPlayTimes();  // the tutorial is done: the overlay starts hidden
        engine.Step();
    }
    // Reads the enabled flag alone, so a test that clicks more than once has to switch the
    // animator off itself between clicks.
    bool NoInternetPlayed() const { return listener->noInternetAnimation->enabled(); }

    HomeUI* home = nullptr;
    engine::GameObject* loading = nullptr;
    CustomEventListener* listener = nullptr;
};

TEST_F(CustomEventListenerTest, AtStartTheOverlayAndTheAnimationAreOff) {
    EXPECT_FALSE(loading->activeSelf());
    EXPECT_FALSE(NoInternetPlayed());
}

TEST_F(CustomEventListenerTest, AClickShowsTheLoadingOverlayOrTheNoInternetAnimation) {
    struct Case {
        const char* song;
        bool unlocked;
        bool videoReady;
        bool overlay;
        bool noInternet;
    };
    const std::vector<Case> cases = {
        {"Dawn Hills", true, false, true, false},     // an unlocked song plays
        {"Your Songs", true, true, false, false},     // the own-song entry, video ready
        {"Your Songs", true, false, false, true},     // the own-song entry needs a video
        {"Copper Kites", false, true, true, false},   // locked, its video is coming
        {"Copper Kites", false, false, false, true},  // locked, no video to unlock it
    };
    for (const Case& c : cases) {
        // Wipes the unlocks saved by earlier rows; each row then saves its own, and a row marked
        // locked starts with no unlock on record.
        engine::Preferences::DeleteAll();
        if (c.unlocked) CustomUserData::SaveSongUnlocked(c.song);
        // All rows share one listener, so both signals are cleared by hand. The first row leaves
        // the overlay on, for example, and the second expects it off.
        loading->SetActive(false);
        listener->noInternetAnimation->SetEnabled(false);
        GlobalInfos::adsAreReady = c.videoReady;
        home->OnSongItemClick.Invoke(Song(c.song));
        engine.Step();  // the connectivity check answers on the next frame
        // Song names repeat across rows, so the label adds the video flag to tell the failures
        // apart.
        const std::string label = std::string(c.song) + (c.videoReady ? ", video" : ", no video");
        EXPECT_EQ(loading->activeSelf(), c.overlay) << label;
        EXPECT_EQ(NoInternetPlayed(), c.noInternet) << label;
    }
}

TEST_F(CustomEventListenerTest, ALockedSongIsRecordedUnlockedOnlyOnceItsRewardIsClaimed) {
    GlobalInfos::adsAreReady = true;
    const SongPtr kites = Song("Copper Kites");
    home->OnSongItemClick.Invoke(kites);
    // Enough frames for the connectivity check to answer and for the click to be handled, yet the
    // song must still be locked, since no reward has been claimed.
    engine.RunFrames(3);
    EXPECT_TRUE(CustomUserData::CheckIfTheSongIsLocked("Copper Kites"));  // the video may close
    // The claim is a coroutine on the user data, run here by the home screen; the unlock is
    // expected after one more step.
    home->StartCoroutine(userData->ClaimSongAdsReward(kites, "unlock", 1));
    engine.Step();
    EXPECT_FALSE(CustomUserData::CheckIfTheSongIsLocked("Copper Kites"));
}

TEST_F(CustomEventListenerTest, AClosedVideoUnlocksNothingEvenWhenTheScreenCloses) {
    GlobalInfos::adsAreReady = true;
    home->OnSongItemClick.Invoke(Song("Copper Kites"));
    engine.RunFrames(3);
    // DestroyNow tears the listener down at once, with the clicked song still unclaimed. Its
    // teardown must not record that song as unlocked.
    engine.DestroyNow(listener->gameObject());
    EXPECT_TRUE(CustomUserData::CheckIfTheSongIsLocked("Copper Kites"));
}

TEST_F(CustomEventListenerTest, AClaimJustBeforeTheScreenClosesIsStillRecorded) {
    GlobalInfos::adsAreReady = true;
    const SongPtr kites = Song("Copper Kites");
    home->OnSongItemClick.Invoke(kites);
    // No step comes between the claim and the teardown, so the unlock has to be recorded without
    // the listener getting another frame.
    home->StartCoroutine(userData->ClaimSongAdsReward(kites, "unlock", 1));
    engine.DestroyNow(listener->gameObject());  // before its next frame
    EXPECT_FALSE(CustomUserData::CheckIfTheSongIsLocked("Copper Kites"));
}

TEST_F(CustomEventListenerTest, TheResultScreensStartIsHeardToo) {
    engine::GameObject& screen = engine.CreateGameObject("Result");
    auto& result = screen.AddComponent<ResultScreenController>();
    // With the home screen taken away, the result screen is the one source of clicks left. Start
    // is called by hand because SetUp has already stepped the listener.
    listener->homeUI = nullptr;
    listener->resultScreenController = &result;
    CustomUserData::SaveSongUnlocked("Dawn Hills");
    listener->Start();
    // Cleared after Start, so the overlay seen below must come from the start event. No step is
    // needed, since an unlocked song shows it within the Invoke.
    loading->SetActive(false);
    result.OnStartGame.Invoke(Song("Dawn Hills"));
    EXPECT_TRUE(loading->activeSelf());
}

TEST_F(CustomEventListenerTest, UntilTheTutorialIsDoneTheOverlayStartsShown) {
    // Deleting the preferences also removes the play count that SetUp added, so this second Start
    // sees a tutorial that is not done and shows the overlay.
    engine::Preferences::DeleteAll();
    listener->Start();
    EXPECT_TRUE(loading->activeSelf());
    listener->LocalSongsClosed();
    EXPECT_FALSE(loading->activeSelf());
    listener->EnableLoadingScreen();
    EXPECT_TRUE(loading->activeSelf());
}

}  // namespace
}  // namespace screens_test
