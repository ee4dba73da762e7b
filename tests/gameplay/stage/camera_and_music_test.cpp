// The camera rig, the song audio and the touch hint on the game scene.

#include "content/library/songs_data.h"
#include "core/store/custom_user_data.h"
#include "gameplay/audio/music_manager.h"
#include "gameplay/hud/tut_manager.h"
#include "gameplay/paddle/paddle_controller.h"
#include "gameplay/run/game_state_manager.h"
#include "gameplay/settings/player_settings.h"
#include "gameplay/stage/camera_menager.h"
#include "tests/gameplay/song_run_fixture.h"

namespace gameplay_test {
namespace {

using Kivomar::Framework::GameStateManager;

// Notes at 0.6, 1.6 and so on to 5.6 s, a clip of 5.6 + 4 = 9.6 s and no bot. SetUp leaves the run
// prepared but not started; a test that needs it running calls GameStart or presses the hint.
class SceneRunTest : public SongRunTest {
  protected:
    void SetUp() override { Prepare(EvenNotes(6, 0.6f, 1.0f), std::nullopt); }
};

TEST_F(SceneRunTest, CameraFollowsThePaddleOnlyWhenConfigured) {
    auto* camera = engine.FindObjectOfType<CameraMenager>();
    const engine::Vector3 still = camera->transform().localEulerAngles();
    engine.RunFrames(2);
    EXPECT_EQ(camera->transform().localEulerAngles(), still)
        << "no configuration: the camera stays";
    // The setting is text that Start reads, so Start has to run again after each change.
    camera->cameraFollowPaddle = "1";
    camera->Start();
    engine.RunFrames(2);
    EXPECT_NEAR(camera->transform().localEulerAngles().y, -0.2f, 1e-4) << "paddle at 0.5";
    EXPECT_NEAR(camera->transform().localEulerAngles().x, 24.0f, 1e-4);
    // Text that is not a number counts as 0, which leaves following off.
    camera->cameraFollowPaddle = "one";
    camera->Start();
    EXPECT_EQ(camera->toogleCameraMove, 0);
}

TEST_F(SceneRunTest, QuickStrikesPullTheCameraInUntilASecondAndAHalfAfterTheLast) {
    auto* camera = engine.FindObjectOfType<CameraMenager>();
    // The run is not started here, so the test sets the time scale itself.
    engine.SetTimeScale(1);
    for (int i = 0; i < 3; ++i) {
        camera->ShakeCamera();
        engine.RunFor(0.1);
    }
    // The strikes fall at 0, 0.1 and 0.2 s and the loop ends at 0.3 s. This wait ends at 0.8 s,
    // 0.6 s after the last strike, when the camera is still held in. The later wait of 1.5 s ends
    // 2.1 s after that strike, past the second and a half, so the camera is back at -10.
    engine.RunFor(0.5);
    // In as far as keeps the paddle in the picture: on this 16:9 window a quarter of the way to
    // the near position, which would put the paddle under the bottom edge.
    EXPECT_NEAR(camera->transform().localPosition().z, -9.25f, 1e-3);
    EXPECT_NEAR(camera->transform().localPosition().z, camera->NearZ(), 1e-3);
    engine.RunFor(1.5);
    EXPECT_NEAR(camera->transform().localPosition().z, -10, 1e-3);
}

TEST_F(SceneRunTest, WithReducedFlashesStrikesDoNotMoveTheCamera) {
    player_settings::SetReducedFlash(true);
    auto* camera = engine.FindObjectOfType<CameraMenager>();
    engine.SetTimeScale(1);
    // The same three strikes as in the test above, compared with the camera's own starting depth.
    const float z = camera->transform().localPosition().z;
    for (int i = 0; i < 3; ++i) {
        camera->ShakeCamera();
        engine.RunFor(0.1);
    }
    EXPECT_NEAR(camera->transform().localPosition().z, z, 1e-4);
}

TEST_F(SceneRunTest, TheSongPlaysAtTheStoredMusicVolume) {
    player_settings::SetMusicVolume(0.35f);
    // SetUp has already called PlayingOwnSong with the earlier volume, so it is called again for
    // the stored value to reach the audio source.
    handles.controller->PlayingOwnSong();
    EXPECT_FLOAT_EQ(handles.music->delayedAudioSource->volume(), 0.35f);
}

TEST_F(SceneRunTest, SongDataByTitleTakesTheLastMatchOrElseTheFirst) {
    auto first = std::make_shared<SongsData>();
    first->title = "A";
    auto second = std::make_shared<SongsData>();
    second->title = "B";
    auto third = std::make_shared<SongsData>();
    third->title = "B";
    // Two songs share the title "B" so that the last match can be told from the first. An unknown
    // title gives the first entry, not null.
    handles.music->songDatas = {first, second, third};
    EXPECT_EQ(handles.music->GetSongDataBySongTitle("B"), third);
    EXPECT_EQ(handles.music->GetSongDataBySongTitle("nothing"), first);
}

TEST_F(SceneRunTest, MusicPausedBeforeItStartedStillStartsAndResumesWhereItPaused) {
    handles.controller->GameStart();
    engine.RunFor(1.0);
    handles.music->PauseMusic();  // within the 2.4 s before the audio starts: nothing to pause
    // 1.0 + 1.6 = 2.6 s after GameStart, just past the 2.4 s delay: the early pause must not have
    // cancelled the pending start.
    engine.RunFor(1.6);
    ASSERT_TRUE(handles.music->delayedAudioSource->isPlaying());
    engine.RunFor(1.0);
    handles.music->PauseMusic();
    const float pausedAt = handles.music->GetCurrentSongTime();
    // The engine clock keeps running during the pause, so a song time taken from that clock alone
    // would be a second ahead here.
    engine.RunFor(1.0);
    EXPECT_FLOAT_EQ(handles.music->GetCurrentSongTime(), pausedAt);
    handles.music->UnpauseMusic();
    EXPECT_NEAR(handles.music->GetCurrentSongTime(), pausedAt, 1e-3);
    engine.RunFor(0.5);
    EXPECT_NEAR(handles.music->GetCurrentSongTime(), pausedAt + 0.5f, 0.02f);
}

TEST_F(SceneRunTest, HintIgnoresTouchesWhileTheRunDiesOrEnds) {
    auto* hint = engine.FindObjectOfType<TutManager>();
    // The first touch starts the run and hides the hint.
    hint->OnButtonDown();
    ASSERT_TRUE(GameStateManager::gameStarted);
    EXPECT_FALSE(hint->tutCanvas->activeSelf());
    engine.RunFor(3.0);
    handles.controller->GameDie();
    // A press and a release are both tried, since each can change the time scale in a normal run.
    // After GameDie neither may set time going or show the hint.
    hint->OnButtonDown();
    hint->OnButtonUp();
    EXPECT_EQ(engine.time().timeScale, 0)
        << "the continue screen cannot be skipped through the hint";
    EXPECT_FALSE(hint->tutCanvas->activeSelf());
}

TEST_F(SceneRunTest, UntilTheTutorialIsCompletedLiftingTheFingerFreezesTheRun) {
    auto* hint = engine.FindObjectOfType<TutManager>();
    const auto& audio = *handles.music->delayedAudioSource;
    ASSERT_EQ(CustomUserData::TutorialCompleted(), 0) << "an own song does not set the flag";
    hint->OnButtonDown();
    // Longer than the 2.4 s audio delay, so there is sound for the release to pause.
    engine.RunFor(3.0);
    ASSERT_TRUE(audio.isPlaying());
    // A release stops time, shows the hint and pauses the audio together. The next touch has to
    // undo all three, or the notes and the song would no longer run side by side.
    hint->OnButtonUp();
    EXPECT_EQ(engine.time().timeScale, 0);
    EXPECT_TRUE(hint->tutCanvas->activeSelf());
    EXPECT_FALSE(audio.isPlaying());
    hint->OnButtonDown();
    EXPECT_EQ(engine.time().timeScale, 1);
    EXPECT_FALSE(hint->tutCanvas->activeSelf());
    EXPECT_TRUE(audio.isPlaying());

    // The flag is read when the finger lifts, not when the hint was made.
    CustomUserData::AddPlayTimes();
    hint->OnButtonUp();
    EXPECT_EQ(engine.time().timeScale, 1) << "with the tutorial completed a release plays on";
    EXPECT_FALSE(hint->tutCanvas->activeSelf());
    EXPECT_TRUE(audio.isPlaying());
}

TEST_F(SceneRunTest, AfterAContinueTheNextTouchResumesWithoutRestartingTheSong) {
    auto* hint = engine.FindObjectOfType<TutManager>();
    hint->OnButtonDown();
    engine.RunFor(3.0);
    handles.controller->GameDie();
    engine.RunFor(0.6);
    handles.controller->GameResume();
    // GameResume does not set time going by itself: it shows the hint and waits for a touch, so
    // the player has a finger down when the notes move again.
    EXPECT_TRUE(hint->tutCanvas->activeSelf());
    EXPECT_EQ(engine.time().timeScale, 0);
    hint->OnButtonDown();
    EXPECT_EQ(engine.time().timeScale, 1);
    EXPECT_TRUE(handles.music->delayedAudioSource->isPlaying());
    // The first touch logged the one song_start. A second would mean that the touch after the
    // continue went through the start of a run again.
    EXPECT_EQ(std::count(analytics.events.begin(), analytics.events.end(), "song_start"), 1);
}

}  // namespace
}  // namespace gameplay_test
