// Flows off the happy path, as a player goes astray: a video closed or failed, an own song and
// then a catalogue one, restarts, the unlock popup's choice. Each is checked by what the player
// can do next and by what the store keeps.

#include "app/exit_codes.h"
#include "app/flow/flow_driver.h"
#include "app/flow/flow_steps.h"
#include "app/game/game_start.h"
#include "app/run/headless_run.h"
#include "core/catalogue/download_service.h"
#include "core/registry/bootstrap.h"
#include "core/statemachine/cstate_machine.h"
#include "core/store/custom_user_data.h"
#include "framework/states/state_result.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/preference_store.h"
#include "progression/gallery/pop_up_manager.h"
#include "progression/menu_camera/menu_camera_controller.h"
#include "tests/common/game_assets.h"
#include "tests/common/game_process.h"
#include "tests/common/scoped_test_preferences.h"
#include "tests/common/temporary_directory.h"
#include "tests/common/tone_wav.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Kivomar::HarborSDK::VideoAdsMode;

class AstrayFlowTest : public ::testing::Test {
  protected:
    AstrayFlowTest() {
        test_common::WriteGameAssets(assets(), {{"Your Songs", "your_songs", 0, 6},
                                                {"Tone One", "tone_one", 1, 0},
                                                {"Tone Two", "tone_two", 2, 0},
                                                {"Locked Tone", "locked_tone", 3, 2}});
        options.assetsDir = assets();
        options.dataDir = dataDir();
    }

    fs::path assets() const { return folder.Path() / "assets"; }
    fs::path dataDir() const { return folder.Path() / "data"; }

    // Runs the flow on a fresh store past the tutorial; the report, and the exit code in `code`.
    nlohmann::json Run(const std::string& steps, VideoAdsMode ads = VideoAdsMode::reward) {
        fs::remove_all(dataDir());
        test_common::StoreTutorialCompleted(dataDir());
        if (!storedTexts.empty()) {
            auto store = engine::PreferenceStore::Open(dataDir());
            EXPECT_TRUE(store) << store.error();
            for (const auto& [key, value] : storedTexts) {
                if (store) store.value().SetString(key, value);
            }
        }
        err.str("");
        nlohmann::json report = test_common::RunFlow(options, steps, ads, code, err);
        EXPECT_FALSE(report.is_null()) << err.str();
        return report;
    }

    // "change StatePlay", "pop StateHome 1001", ... after the start-up's two changes.
    static std::vector<std::string> Transitions(const nlohmann::json& report) {
        return test_common::Transitions(report, 2);
    }

    // The paintings of the runs in order.
    static std::vector<std::string> Painted(const nlohmann::json& report) {
        std::vector<std::string> paintings;
        for (const nlohmann::json& run : report["runs"])
            paintings.push_back(run["painting"].get<std::string>());
        return paintings;
    }

    std::vector<std::pair<std::string, std::string>> storedTexts;  // in the store of each run
    engine::LogCapture log;
    engine::TemporaryDirectory folder;
    HeadlessRunOptions options;
    std::ostringstream err;
    int code = -1;
};

// A locked song's video that pays nothing leads nowhere: the list under it takes presses again,
// on the home screen and on the result screen (whose suggestions after Tone Two are the other
// two catalogue songs).
TEST_F(AstrayFlowTest, AVideoThatPaysNothingGivesTheListBack) {
    struct Case {
        const char* road;
        const char* steps;
        VideoAdsMode ads;
        std::vector<std::string> transitions;
    };
    const Case cases[] = {
        {"home, the video closed: another song plays",
         "tap:DawnHills,tap:Locked Tone,tap:Tone One,expect:StatePlay",
         VideoAdsMode::close,
         {"push StateAds", "pop StateHome 1001", "change StatePlay"}},
        {"home, the video failed: the settings open",
         "tap:DawnHills,tap:Locked Tone,tap:settings,tap:back",
         VideoAdsMode::fail,
         {"push StateAds", "pop StateHome 1001", "push StateSetting", "pop StateHome"}},
        {"home, closed twice, then the gallery and back",
         "tap:DawnHills,tap:Locked Tone,tap:Locked Tone,tap:gallery,tap:DawnHills,tap:Tone Two,"
         "expect:StatePlay",
         VideoAdsMode::close,
         {"push StateAds", "pop StateHome 1001", "push StateAds", "pop StateHome 1001",
          "change StatePlay"}},
        {"result, the video closed: home",
         "tap:DawnHills,tap:Tone Two,play,tap:Locked Tone,tap:home",
         VideoAdsMode::close,
         {"change StatePlay", "change StateResult", "push StateAds", "pop StateResult 1001",
          "change StateHome"}},
        {"result, the video failed: restart",
         "tap:DawnHills,tap:Tone Two,play,tap:Locked Tone,tap:restart,expect:StatePlay",
         VideoAdsMode::fail,
         {"change StatePlay", "change StateResult", "push StateAds", "pop StateResult 1001",
          "change StatePlay"}},
        {"result, the video closed: the other suggestion plays",
         "tap:DawnHills,tap:Tone Two,play,tap:Locked Tone,tap:Tone One,expect:StatePlay",
         VideoAdsMode::close,
         {"change StatePlay", "change StateResult", "push StateAds", "pop StateResult 1001",
          "change StatePlay"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.road);
        const nlohmann::json report = Run(c.steps, c.ads);
        EXPECT_EQ(code, exit_code::kSuccess) << err.str();
        EXPECT_EQ(Transitions(report), c.transitions);
        EXPECT_EQ(report["prefs"].value("UnlockedSongs", std::string()).find("Locked Tone"),
                  std::string::npos)
            << "a video that paid nothing unlocks nothing";
    }
}

// After a run of the player's own song, a catalogue song started from the result screen (a
// suggestion, or a preview's video) is that song, credited with its own stars.
TEST_F(AstrayFlowTest, AfterAnOwnSongACatalogueSongPlaysItself) {
    fs::remove_all(assets());
    test_common::WriteGameAssets(assets(), {{"Your Songs", "your_songs", 0, 6},
                                            {"Tone One", "tone_one", 1, 0},
                                            {"Tone Two", "tone_two", 2, 0}});
    setenv("XDG_MUSIC_DIR", (folder.Path() / "no music").c_str(), 1);
    test_common::WriteBeatWav(folder.Path() / "music" / "Beat Song.wav", 26);
    options.musicDirs = {folder.Path() / "music"};
    const std::string ownSong = "tap:DawnHills,tap:Your Songs,wait:1.5,tap:Beat Song,play";
    struct Case {
        const char* road;
        std::string steps;
    };
    const Case cases[] = {
        {"a suggestion", ownSong + ",tap:Tone One,play"},
        {"a suggestion's preview", ownSong + ",tap:preview,play"},
        {"a suggestion, then restart", ownSong + ",tap:Tone Two,play,tap:restart,play"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.road);
        const nlohmann::json report = Run(c.steps);
        ASSERT_EQ(code, exit_code::kSuccess) << err.str();
        ASSERT_GE(report["runs"].size(), 2u);
        EXPECT_EQ(report["runs"][0]["song"], "Player_Song");
        for (size_t i = 1; i < report["runs"].size(); ++i) {
            const nlohmann::json& run = report["runs"][i];
            EXPECT_NE(run["song"], "Player_Song");
            EXPECT_EQ(run["notes"], 12) << "the catalogue song's own notes";
            const std::string level = run["song"] == "Tone One" ? "LEVEL_1" : "LEVEL_2";
            EXPECT_EQ(report["prefs"].value(level, 0), 3) << run["song"];
        }
    }
    unsetenv("XDG_MUSIC_DIR");
}

// A run paints an open painting: restarted after the first painting is completed, with the
// others locked, it paints that one again; nothing locked is ever completed by play. Back home,
// the gallery opens the next ones and the run after paints one of them.
TEST_F(AstrayFlowTest, RestartsPaintOpenPaintingsOnly) {
    test_common::WriteGamePaintings(assets(), {{"DawnHills", 10, 0},
                                               {"HarborGlow", 40, 1},
                                               {"WheatWind", 10, 20},
                                               {"EmberField", 20, 0}});
    nlohmann::json report =
        Run("tap:DawnHills,tap:Tone Two,play,tap:restart,play,tap:restart,play");
    ASSERT_EQ(code, exit_code::kSuccess) << err.str();
    EXPECT_EQ(Painted(report), (std::vector<std::string>{"DawnHills", "DawnHills", "DawnHills"}));
    EXPECT_EQ(report["prefs"]["CompletedArts"], ",DawnHills") << "counted once";

    // The selector shows the second painting at the menu's start, which opens it.
    report =
        Run("tap:DawnHills,tap:Tone Two,play,tap:home,wait:1,tap:Select,tap:Tone One,play,"
            "tap:restart,play");
    ASSERT_EQ(code, exit_code::kSuccess) << err.str() << report["prefs"].dump();
    EXPECT_EQ(Painted(report), (std::vector<std::string>{"DawnHills", "HarborGlow", "HarborGlow"}));
    EXPECT_EQ(report["prefs"]["CompletedArts"], ",DawnHills,HarborGlow");
}

// "Select" on the unlock popup opens the song list with the new painting chosen, not the one
// the selector shows.
TEST_F(AstrayFlowTest, TheUnlockPopupsSelectOpensTheListWithThatPainting) {
    // Three stars open WheatWind; the selector at the menu's start shows HarborGlow, open before.
    test_common::WriteGamePaintings(assets(), {{"DawnHills", 10, 0},
                                               {"HarborGlow", 40, 1},
                                               {"MoonlitRidge", 40, 1},
                                               {"WheatWind", 10, 3}});
    storedTexts = {{"UnlockedPaintingsId", ",DawnHills,HarborGlow"}};
    const nlohmann::json report =
        Run("tap:DawnHills,tap:Tone Two,play,tap:home,wait:1,tap:Select,tap:Tone One,play");
    ASSERT_EQ(code, exit_code::kSuccess) << err.str() << report["prefs"].dump();
    EXPECT_EQ(Painted(report), (std::vector<std::string>{"DawnHills", "WheatWind"}));
}

// The very first launch: the tutorial song starts by itself under the home screen's overlay.
// Paintings unlock at the menu's start, but no popup comes up before the tutorial's run is over.
class FirstLaunchTest : public ::testing::Test {
  protected:
    FirstLaunchTest() {
        CustomUserData::ResetStaticState();
        MenuCameraController::ResetStaticState();
        test_common::ResetGameProcess();
        test_common::WriteGameAssets(folder.Path(), {{"Orbix", "orbix", 1, 0}});
    }
    ~FirstLaunchTest() override {
        CustomUserData::ResetStaticState();
        MenuCameraController::ResetStaticState();
    }

    engine::LogCapture log;
    engine::TemporaryDirectory folder;
    engine::ScopedTestPreferences prefs;
    engine::Engine engine;
};

TEST_F(FirstLaunchTest, NoUnlockPopupComesBeforeTheTutorialsRunHasEnded) {
    const auto library = LoadContentLibrary(folder.Path());
    ASSERT_TRUE(library) << library.error();
    engine.screen().width = 1280;
    engine.screen().height = 720;
    StartGame(engine, library.value(), {});
    GameFlow flow = WatchGame(engine);
    flow.driver.RunSteps(ParseFlowSteps("wait:5,play,expect:StateResult,tap:home").value());
    bool runEnded = false;
    int framesWithPopup = 0;
    for (int frame = 0; frame < 60 * 120 && !flow.driver.done(); ++frame) {
        engine.Step();
        auto* machine =
            Kivomar::HarborSDK::Bootstrap::GetService<Kivomar::Framework::CStateMachine>();
        if (machine != nullptr &&
            dynamic_cast<Kivomar::Framework::StateResult*>(machine->CurrentState()) != nullptr)
            runEnded = true;
        if (runEnded) continue;
        for (const PopUpManager* popups : engine.FindObjectsOfType<PopUpManager>())
            framesWithPopup += popups->popUp && popups->popUp->activeSelf() ? 1 : 0;
    }
    ASSERT_TRUE(flow.driver.done());
    ASSERT_FALSE(flow.driver.failure()) << flow.driver.failure()->message;
    EXPECT_TRUE(runEnded);
    EXPECT_EQ(framesWithPopup, 0);
}

}  // namespace

// Launch to the first run: the splash first, and the loading scene standing while the studio
// builds; the registry holds the download service.
TEST_F(FirstLaunchTest, TheLoadingSceneStandsBeforeTheGameSceneAndTheDownloadServiceIsThere) {
    const auto library = LoadContentLibrary(folder.Path());
    ASSERT_TRUE(library) << library.error();
    std::vector<std::string> loaded;
    engine.scenes().sceneLoaded.Subscribe(
        [&loaded](engine::Scene& scene, engine::LoadSceneMode) { loaded.push_back(scene.name()); });
    StartGame(engine, library.value(), {});
    for (int frame = 0; frame < 60 * 20 && !engine.scenes().GetSceneByName("game"); ++frame)
        engine.Step();
    ASSERT_NE(std::find(loaded.begin(), loaded.end(), "game"), loaded.end());
    const auto game = std::find(loaded.begin(), loaded.end(), "game");
    ASSERT_NE(game, loaded.begin());
    EXPECT_EQ(*(game - 1), "loading");
    EXPECT_EQ(loaded.at(1), "splash");
    EXPECT_NE(Kivomar::HarborSDK::Bootstrap::GetService<Kivomar::Framework::DownloadService>(),
              nullptr);
}
