// The small scripts of the screens: the result screen's listener and restart button, and the
// own-song list's way back.

#include "framework/ui/custom_event_listener.h"
#include "framework/ui/go_back_tomenu.h"
#include "framework/ui/reset_game_button.h"
#include "framework/ui/result_screen_controller.h"
#include "framework/ui/result_screen_listener.h"
#include "gameplay/run/global_infos.h"
#include "platform/engine/engine.h"
#include "tests/common/scoped_test_preferences.h"

#include <gtest/gtest.h>

namespace {

class SceneScriptsTest : public ::testing::Test {
  protected:
    SceneScriptsTest() {
        GlobalInfos::Reset();
        // The singleton is static, so an instance from an earlier test would belong to an engine
        // that is gone. It is cleared on both sides of each test.
        Singleton<CustomEventListener>::ResetStaticState();
    }
    ~SceneScriptsTest() override { Singleton<CustomEventListener>::ResetStaticState(); }

    // Declared before the engine and therefore destroyed after it, so the test preferences are
    // still in place while the engine's objects are torn down.
    engine::ScopedTestPreferences preferences;
    engine::Engine engine;
};

TEST_F(SceneScriptsTest, TheResultScreensHomeShowsTheLoadingCanvassParent) {
    auto& screen = engine.CreateGameObject("Result").AddComponent<ResultScreenController>();
    engine::GameObject& overlay = engine.CreateGameObject("LoadingOverlay");
    engine::GameObject& canvas = overlay.CreateChild("LoadingCanvas");
    // The listener is given the canvas, but it is the parent that is hidden. Activating the canvas
    // alone would leave the overlay inactive and show nothing.
    overlay.SetActive(false);
    auto& listener = engine.CreateGameObject("Listener").AddComponent<ResultScreenListener>();
    listener.resultScreenController = screen;
    listener.loadingCanvas = canvas;
    // The step starts the listener; a Home call made before it would not be heard.
    engine.Step();
    screen.Home();
    EXPECT_TRUE(overlay.activeSelf());
}

TEST_F(SceneScriptsTest, TheResetButtonRestartsThroughTheResultScreen) {
    auto& screen = engine.CreateGameObject("Result").AddComponent<ResultScreenController>();
    auto& button = engine.CreateGameObject("Reset").AddComponent<ResetGameButton>();
    button.resultScreenController = screen;
    int restarts = 0;
    screen.OnRestart.Subscribe([&] { ++restarts; });
    engine.Step();
    // The button has no restart event of its own: it goes through the screen's Restart, which also
    // sets the source to Replay. Restart does nothing after an own song, so the test relies on the
    // fixture's GlobalInfos reset.
    button.OnClick();
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(GlobalInfos::itemSource, GlobalEnumInfos::ItemSource::Replay);
}

TEST_F(SceneScriptsTest, ClosingTheOwnSongListHidesItAndTheLoadingOverlay) {
    engine::GameObject& loading = engine.CreateGameObject("Loading");
    engine.CreateGameObject("Listener").AddComponent<CustomEventListener>().loadingScreen = loading;
    engine.Step();
    // Shows the overlay first, so that finding it hidden below proves something. The listener is
    // looked up through the singleton, which the step above has given time to start.
    CustomEventListener::Instance(engine)->EnableLoadingScreen();
    auto& back = engine.CreateGameObject("Back").AddComponent<GoBackTomenu>();
    back.scrollList = engine.CreateGameObject("ScrollList");
    back.spawnSongList = engine.CreateGameObject("SpawnSongList");
    // The object is handed the two lists but not the overlay or its listener, yet one call must
    // hide all three.
    back.HideScrollList();
    EXPECT_FALSE(loading.activeSelf());
    EXPECT_FALSE(back.scrollList->activeSelf());
    EXPECT_FALSE(back.spawnSongList->activeSelf());
}

}  // namespace
