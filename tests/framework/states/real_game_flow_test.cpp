// The play, continue and result states over the real game scene: its IGame, run controller and
// ending objects, on a short own song.

#include "flow_fixture.h"

#include "gameplay/hud/tut_manager.h"
#include "gameplay/run/game_state_manager.h"
#include "gameplay/run/kivo_game_framework_listener.h"
#include "gameplay/run/run_pause.h"
#include "gameplay/run/run_state_reset.h"
#include "platform/engine/preferences.h"
#include "scenes/game/game_scene.h"
#include "tests/gameplay/song_run_fixture.h"

namespace states_test {
namespace {

class RealGameFlowTest : public FlowTest {
  protected:
    RealGameFlowTest() {
        ResetRunStaticState();
        // The plain look: the small assets folder has no studio textures or sounds.
        buildGame = [content = gameplay_test::SmallContent()](engine::Scene& scene) {
            BuildGameScene(scene, content, StudioLook{});
        };
    }
    ~RealGameFlowTest() override { ResetRunStaticState(); }

    // The own song's run, started by the first touch.
    void StartOwnSongRun() {
        auto tracks = std::make_shared<engine::analysis::AnalysisTracks>();
        for (float t : gameplay_test::EvenNotes(12))
            tracks->onsets.push_back({t, 1});
        GlobalInfos::playerSongRhythmData = tracks;
        GlobalInfos::playerSongClip = gameplay_test::Silence(12);
        GlobalInfos::PlayerLocalSong = true;
        auto intent = std::make_shared<StateIntentData>();
        intent->putData(IntentKeys::SONG_DATA, Song("your_songs"));
        machine->ChangeState<StatePlay>(intent);
        Settle();
        ASSERT_NE(dynamic_cast<KivoGameFrameworkListener*>(State<StatePlay>().game()), nullptr);
        Screen<TutManager>().OnButtonDown();
        engine.RunFor(3);
    }
    GameStateManager& run() { return Screen<GameStateManager>(); }
};

TEST_F(RealGameFlowTest, AWatchedContinueResumesTheRunFrozenUnderTheHint) {
    StartOwnSongRun();
    ASSERT_TRUE(GameStateManager::gameStarted);
    run().GameDie();
    engine.Step();
    ASSERT_EQ(Current(), "StateRevive");
    Settle();
    Screen<ReviveController>().Continue();
    EXPECT_EQ(Current(), "StateAds");
    Settle();
    EXPECT_EQ(Current(), "StatePlay");
    EXPECT_FALSE(GameStateManager::die);
    EXPECT_EQ(engine.time().timeScale, 0);
    EXPECT_TRUE(Screen<TutManager>().adShowed) << "frozen until the next touch";
    EXPECT_EQ(engine.scenes().GetSceneByName("ads"), nullptr);

    Screen<TutManager>().OnButtonDown();
    engine.RunFor(1);
    run().GameDie();  // the second death ends the run
    engine.Step();
    EXPECT_EQ(Current(), "StateResult");
    EXPECT_NE(engine.scenes().GetSceneByName("game"), nullptr);
}

TEST_F(RealGameFlowTest, DecliningShowsTheResultAndTheRunsEnding) {
    StartOwnSongRun();
    run().GameDie();
    engine.Step();
    ASSERT_EQ(Current(), "StateRevive");
    ASSERT_FALSE(engine::Preferences::HasKey(GlobalInfos::artFileName));
    Screen<ReviveController>().Quit();
    EXPECT_EQ(Current(), "StateResult");
    EXPECT_TRUE(engine::Preferences::HasKey(GlobalInfos::artFileName))
        << "the run controller saved the painting's completion";
    Settle();
    EXPECT_NE(engine.FindObjectOfType<ResultScreenController>(), nullptr);
}

TEST_F(RealGameFlowTest, TheRunsHomeButtonGoesHome) {
    StartOwnSongRun();
    run().GoBackHome();
    EXPECT_EQ(Current(), "StateHome");
    Settle();
    EXPECT_EQ(engine.scenes().GetSceneByName("game"), nullptr);
}

// The pause panel's restart prepares the song afresh under the play state, frozen under the
// hint until the first press; its home goes home.
TEST_F(RealGameFlowTest, ThePausePanelRestartsTheSongOrGoesHome) {
    StartOwnSongRun();
    auto& pause = Screen<RunPause>();
    pause.Pause();
    ASSERT_TRUE(pause.paused());
    pause.Restart();
    Settle();
    EXPECT_EQ(Current(), "StatePlay");
    EXPECT_FALSE(GameStateManager::gameStarted) << "a new run waits for its first press";
    EXPECT_TRUE(Screen<TutManager>().adShowed);
    Screen<TutManager>().OnButtonDown();
    engine.RunFor(1);
    EXPECT_TRUE(GameStateManager::gameStarted);
    pause.Pause();
    pause.Home();
    EXPECT_EQ(Current(), "StateHome");
}

}  // namespace
}  // namespace states_test
