// The game scene's wiring as a whole: every binding resolves, the leftover flow manager reaches
// the music, and own-song runs lose the objects they do not show.

#include "gameplay/audio/music_manager.h"
#include "gameplay/ending/ending_info.h"
#include "gameplay/run/game_flow_manager.h"
#include "gameplay/run/remove_if_something.h"
#include "gameplay/stage/camera_menager.h"
#include "scenes/game/game_scene.h"
#include "tests/gameplay/song_run_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

// Loads the game scene with chosen settings and checks how its parts are connected. Nothing is
// loaded until a test calls Load, because the own-song flag and the camera setting have to be in
// place before the scene is built. The two derived fixtures add a parameter, one for the camera
// setting and one for the kind of song.
class GameSceneWiringTest : public ::testing::Test {
  protected:
    ~GameSceneWiringTest() override { ResetRunStaticState(); }

    void Load(bool ownSong, std::string cameraFollowPaddle = {}) {
        ResetRunStaticState();
        // Set after the reset, so the reset cannot undo it, and before the load.
        GlobalInfos::PlayerLocalSong = ownSong;
        RegisterGameScene(engine.scenes(), gameplay_test::SmallContent(),
                          {.cameraFollowPaddle = std::move(cameraFollowPaddle)});
        engine.scenes().LoadSceneAsync(kGameSceneName);
        engine.RunFrames(3);
    }

    engine::ScopedTestPreferences preferences;
    engine::LogCapture log;
    engine::Engine engine;
};

TEST_F(GameSceneWiringTest, EveryBindingResolves) {
    Load(false);
    // The searched words have to match those logged for a failed binding.
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "cannot bind"));
}

TEST_F(GameSceneWiringTest, FlowManagerReachesTheMusic) {
    Load(false);
    auto* flow = engine.FindObjectOfType<GameFlowManager>();
    ASSERT_NE(flow, nullptr);
    EXPECT_EQ(flow->musicManager.get(), engine.FindObjectOfType<MusicManager>());
}

class GameSceneCameraTest : public GameSceneWiringTest,
                            public ::testing::WithParamInterface<std::pair<const char*, int>> {};

TEST_P(GameSceneCameraTest, CameraFollowsThePaddleAsTheRemoteConfigurationSays) {
    Load(false, GetParam().first);
    const auto* camera = engine.FindObjectOfType<CameraMenager>();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->toogleCameraMove, GetParam().second);
}

// Only "1" turns following on; an empty setting, "0" and other text such as "yes" all give 0.
INSTANTIATE_TEST_SUITE_P(Settings, GameSceneCameraTest,
                         ::testing::Values(std::pair{"", 0}, std::pair{"1", 1}, std::pair{"0", 0},
                                           std::pair{"yes", 0}));

class GameSceneOwnSongTest : public GameSceneWiringTest,
                             public ::testing::WithParamInterface<bool> {};

TEST_P(GameSceneOwnSongTest, OnlyAnOwnSongRunLosesTheSongTitle) {
    const bool ownSong = GetParam();
    Load(ownSong);
    // Comparing with ownSong covers both directions: the object has to be gone in an own-song run
    // and present otherwise.
    EXPECT_EQ(engine.FindObjectOfType<RemoveIfSomething>(true) == nullptr, ownSong);
    const auto* info = engine.FindObjectOfType<EndingAnimationCanvasController>(true);
    ASSERT_NE(info, nullptr);
    // The handle reads empty once its object is gone. goldAmount has to stay set in both runs, so
    // the removal must not take it along.
    EXPECT_EQ(static_cast<bool>(info->songName), !ownSong);
    EXPECT_TRUE(info->goldAmount);
}

INSTANTIATE_TEST_SUITE_P(CatalogueAndOwnSong, GameSceneOwnSongTest, ::testing::Bool());

}  // namespace
