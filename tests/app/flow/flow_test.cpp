// The screen flow as a player taps through it: scripted flows through the headless driver, on a
// small assets folder of short generated songs, each checked by the transitions it went through.

#include "app/exit_codes.h"
#include "app/run/headless_run.h"
#include "core/store/packed_date.h"
#include "gameplay/run/game_state_manager.h"
#include "platform/engine/log.h"
#include "platform/engine/preference_store.h"
#include "platform/sdk/ad_network.h"
#include "platform/sdk/remote_config.h"
#include "scenes/screens/home_screen.h"
#include "tests/common/game_assets.h"
#include "tests/common/game_process.h"
#include "tests/common/stored_preference.h"
#include "tests/common/temporary_directory.h"
#include "tests/common/tone_wav.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Kivomar::HarborSDK::VideoAdsMode;

using test_common::Transitions;

// The store as a player's earlier sessions left it, changed by `edit` before the game opens it.
void EditStore(const fs::path& dataDir, const std::function<void(engine::PreferenceStore&)>& edit) {
    auto store = engine::PreferenceStore::Open(dataDir);
    ASSERT_TRUE(store) << store.error();
    edit(store.value());
    ASSERT_TRUE(store.value().Save());
}

// A moment `ago` before now, as the game stores its times.
std::string TimeAgo(std::chrono::seconds ago) {
    return progression::EncodeLocalTimeText(progression::Clock::now() - ago);
}

class FlowTest : public ::testing::Test {
  protected:
    FlowTest() {
        // The own-song entry first, as the catalogue has it.
        test_common::WriteGameAssets(assets(), {{"Your Songs", "your_songs", 0, 6},
                                                {"Tone One", "tone_one", 1, 0},
                                                {"Tone Two", "tone_two", 2, 0},
                                                {"Locked Tone", "locked_tone", 3, 2}});
        // Has to be in the store before the first Run. A test that deletes the data directory must
        // store it again, as the table of roads below does for each of its rows.
        test_common::StoreTutorialCompleted(dataDir());
        options.assetsDir = assets();
        options.dataDir = dataDir();
    }

    fs::path assets() const { return folder.Path() / "assets"; }
    fs::path dataDir() const { return folder.Path() / "data"; }

    // Runs the flow as a process started `away` after the last one quit (at once unless a test
    // says otherwise, so the gallery owes no time away); the report, and the exit code in `code`.
    nlohmann::json Run(const std::string& steps, VideoAdsMode ads = VideoAdsMode::reward) {
        EditStore(dataDir(), [this](engine::PreferenceStore& store) {
            store.SetString("SystemTime", TimeAgo(away));
        });
        away = std::chrono::seconds{0};
        err.str("");
        nlohmann::json report = test_common::RunFlow(options, steps, ads, code, err);
        EXPECT_FALSE(report.is_null()) << err.str();
        return report;
    }

    // Reads the store file itself, so it shows what was really saved and not just what the report
    // says. The value comes back as text, "3" for the number 3, and a key that is not stored gives
    // nullopt.
    std::optional<std::string> Stored(const std::string& key) const {
        return test_common::StoredPreference(dataDir() / engine::PreferenceStore::kFileName, key);
    }

    engine::LogCapture log;
    engine::TemporaryDirectory folder;
    HeadlessRunOptions options;
    std::chrono::seconds away{0};  // before the next run
    std::ostringstream err;
    // Differs from the success code, so a check made before any Run cannot pass by chance.
    int code = -1;
};

// What every flow goes through when no start song is given. With a start song the second change
// goes to StatePlay instead, so that test does not use this list.
const std::vector<std::string> kStartUp = {"change CustomStateInit", "change StateHome"};

// Takes its list by value and puts the start-up in front of that copy: {"push StateSetting", "pop
// StateHome"} becomes four entries, beginning with "change CustomStateInit".
std::vector<std::string> AfterStartUp(std::vector<std::string> transitions) {
    transitions.insert(transitions.begin(), kStartUp.begin(), kStartUp.end());
    return transitions;
}

// Every row of the screen flow's transition table, as the taps that make it happen.
TEST_F(FlowTest, EachRoadThroughTheScreensMakesItsTransitionsInOrder) {
    struct Case {
        const char* road;
        const char* steps;
        VideoAdsMode ads;
        std::vector<std::string> transitions;  // after the start-up
        const char* state;                     // at the end
    };
    // A pop names the state that is uncovered, not the one that leaves: "push StateRevive"
    // followed by "pop StatePlay 1" means the continue screen closed over the game. Its code tells
    // how it closed: 1 for continue, 2 for decline, 1000 for a video that counts as watched, 1001
    // for one that was closed or failed. Decline needs the wait:5 before it, as right after the
    // death only Continue can be tapped.
    const Case cases[] = {
        {"the start-up goes home", "expect:StateHome", VideoAdsMode::reward, {}, "StateHome"},
        {"continue, video watched, resumed, finished, restart",
         "tap:DawnHills,tap:Tone One,play:miss,tap:continue,play,expect:StateResult,tap:restart",
         VideoAdsMode::reward,
         {"change StatePlay", "push StateRevive", "pop StatePlay 1", "push StateAds",
          "pop StatePlay 1000", "change StateResult", "change StatePlay"},
         "StatePlay"},
        {"declined, then home from the result",
         "tap:DawnHills,tap:Tone Two,play:miss,wait:5,tap:decline,expect:StateResult,tap:home",
         VideoAdsMode::reward,
         {"change StatePlay", "push StateRevive", "pop StatePlay 2", "change StateResult",
          "change StateHome"},
         "StateHome"},
        {"continue, but the video is closed",
         "tap:DawnHills,tap:Tone One,play:miss,tap:continue",
         VideoAdsMode::close,
         {"change StatePlay", "push StateRevive", "pop StatePlay 1", "push StateAds",
          "pop StatePlay 1001", "change StateResult"},
         "StateResult"},
        {"continue, the sponsor card watched to its end pays",
         "tap:DawnHills,tap:Tone One,play:miss,tap:continue,play:miss",
         VideoAdsMode::watch,
         {"change StatePlay", "push StateRevive", "pop StatePlay 1", "push StateAds",
          "pop StatePlay 1000", "change StateResult"},
         "StateResult"},
        // No video: the continue screen stays with its no-internet notice.
        {"continue without a video to be had",
         "tap:DawnHills,tap:Tone One,play:miss,tap:continue,expect:StateRevive",
         VideoAdsMode::unavailable,
         {"change StatePlay", "push StateRevive"},
         "StateRevive"},
        {"continue, then a second death ends the run",
         "tap:DawnHills,tap:Tone One,play:miss,tap:continue,play:miss",
         VideoAdsMode::reward,
         {"change StatePlay", "push StateRevive", "pop StatePlay 1", "push StateAds",
          "pop StatePlay 1000", "change StateResult"},
         "StateResult"},
        {"a finished run goes to the result",
         "tap:DawnHills,tap:Tone Two,play",
         VideoAdsMode::reward,
         {"change StatePlay", "change StateResult"},
         "StateResult"},
        {"a locked song's video is watched, claimed and played",
         "tap:DawnHills,tap:Locked Tone",
         VideoAdsMode::reward,
         {"push StateAds", "pop StateHome 1000", "change StatePlay"},
         "StatePlay"},
        {"a locked song's video fails to show",
         "tap:DawnHills,tap:Locked Tone",
         VideoAdsMode::fail,
         {"push StateAds", "pop StateHome 1001"},
         "StateHome"},
        {"no video to be had: a locked song stays locked",
         "tap:DawnHills,tap:Locked Tone",
         VideoAdsMode::unavailable,
         {},
         "StateHome"},
        {"a preview's video, then its song plays",
         "tap:DawnHills,tap:preview",
         VideoAdsMode::reward,
         {"push StatePreview", "pop StateHome 1000", "change StatePlay"},
         "StatePlay"},
        {"a closed preview video",
         "tap:DawnHills,tap:preview",
         VideoAdsMode::close,
         {"push StatePreview", "pop StateHome 1001"},
         "StateHome"},
        // The entry asks for its video a second after the tap; the list of the player's songs
        // opens beneath it.
        {"the own-song entry's video",
         "tap:DawnHills,tap:Your Songs,wait:1.5",
         VideoAdsMode::reward,
         {"push StateAds", "pop StateHome 1000"},
         "StateHome"},
        {"settings and back",
         "tap:DawnHills,tap:settings,expect:StateSetting,tap:back",
         VideoAdsMode::reward,
         {"push StateSetting", "pop StateHome"},
         "StateHome"},
        {"the game's home button",
         "tap:DawnHills,tap:Tone One,tap:home",
         VideoAdsMode::reward,
         {"change StatePlay", "change StateHome"},
         "StateHome"},
    };
    for (const Case& c : cases) {
        // All roads share one test, so a failed check needs the road's name beside it.
        SCOPED_TRACE(c.road);
        // The roads share one fixture, so each starts from an empty store. Otherwise the song
        // claimed in one row could still be open in the next rows, which expect the same song to
        // be locked.
        fs::remove_all(dataDir());
        test_common::StoreTutorialCompleted(dataDir());
        const nlohmann::json report = Run(c.steps, c.ads);
        EXPECT_EQ(code, exit_code::kSuccess) << err.str();
        // Compares the complete list, so an additional transition fails the road just as a missing
        // or misplaced one does.
        EXPECT_EQ(Transitions(report), AfterStartUp(c.transitions));
        EXPECT_EQ(report["state"], c.state);
    }
}

TEST_F(FlowTest, ARunsReportCountsItsDeathsAndContinuesAndTheStatesSendTheirEvents) {
    const nlohmann::json report =
        Run("tap:DawnHills,tap:Tone One,play:miss,tap:continue,play,tap:restart,play");
    ASSERT_EQ(code, exit_code::kSuccess) << err.str();
    ASSERT_EQ(report["runs"].size(), 2u);
    const nlohmann::json& first = report["runs"][0];
    EXPECT_EQ(first["song"], "Tone One");
    EXPECT_EQ(first["deaths"], 1);
    EXPECT_EQ(first["continues"], 1);
    EXPECT_EQ(first["misses"], 3);
    const nlohmann::json& second = report["runs"][1];
    EXPECT_EQ(second["deaths"], 0);
    EXPECT_EQ(second["hits"], 12);
    EXPECT_EQ(second["stars"], 3);
    // Both runs reached the song's end: each sends "song_end" before its result.
    EXPECT_EQ(report["events"],
              (nlohmann::json{"song_click", "song_start", "song_ap", "song_fail", "song_revive",
                              "continue_impression", "song_end", "song_result", "song_suggest_show",
                              "song_ap", "song_end", "song_result"}));
    // The best stars of the song's level are kept.
    EXPECT_EQ(report["prefs"]["LEVEL_1"], 3);
    EXPECT_EQ(Stored("LEVEL_1"), "3");
}

TEST_F(FlowTest, ARunLeftFromPauseBeforeItsFirstNoteReportsNothingOfTheRunBefore) {
    const nlohmann::json report =
        // A paddle key starts the life under the touch hint; Esc there would leave for home.
        Run("tap:DawnHills,tap:Tone One,play,expect:StateResult,tap:restart,wait:0.2,key:Right,"
            "wait:0.1,key:Escape,see:Paused,tap:home");
    ASSERT_EQ(code, exit_code::kSuccess) << err.str();
    ASSERT_EQ(report["runs"].size(), 2u);
    EXPECT_EQ(report["runs"][0]["stars"], 3);
    const nlohmann::json& left = report["runs"][1];
    EXPECT_EQ(left["hits"], 0);
    EXPECT_EQ(left["completion"], 0);
    EXPECT_EQ(left["stars"], 0);
    EXPECT_EQ(left["score"], 0);
}

// The gallery hides the home view at once on any start after the first.
TEST_F(FlowTest, EachStartFetchesTheRemoteConfigurationASecondAfterTheHomeScreenOpens) {
    const fs::path file = folder.Path() / "remote.json";
    std::ofstream(file) << R"({"menu_color": "#00FF00"})";
    engine::sdk::RemoteConfig::ResetStaticState();
    engine::sdk::RemoteConfig::SetSource(file.string());
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        engine::LogCapture started;
        Run("expect:StateHome,wait:1.5");
        engine::sdk::RemoteConfig::WaitForFetches();
        EXPECT_TRUE(started.Contains("fetching data..."));
        EXPECT_TRUE(started.Contains("data loaded"));
    }
    EXPECT_EQ(engine::sdk::RemoteConfig::GetString("menu_color"), "#00FF00");
    engine::sdk::RemoteConfig::ResetStaticState();
}

TEST_F(FlowTest, AStartSongGoesFromTheStartUpStraightIntoItsRun) {
    // Upper case on purpose: the song is found whatever the case, and the report below still gives
    // the name as the catalogue writes it.
    options.song = "TONE TWO";
    const nlohmann::json report = Run("expect:StatePlay,play");
    ASSERT_EQ(code, exit_code::kSuccess) << err.str();
    // Written out in full, because AfterStartUp would put a change to StateHome in front and this
    // road skips the home screen.
    EXPECT_EQ(Transitions(report),
              (std::vector<std::string>{"change CustomStateInit", "change StatePlay",
                                        "change StateResult"}));
    EXPECT_EQ(report["runs"][0]["song"], "Tone Two");
}

TEST_F(FlowTest, AKeyStepPressesTheKeyOnce) {
    // The game's debug key D paints one splash per press.
    const nlohmann::json report = Run("tap:DawnHills,tap:Tone One,key:d,key:D,tap:home");
    ASSERT_EQ(code, exit_code::kSuccess) << err.str();
    // One splash for each key step, so a press held over several frames must not count again, and
    // the small and the capital letter are the same key.
    EXPECT_EQ(report["runs"][0]["splashes"], 2);
}

// A step that fails ends the flow with a message that names the step, counted from 1, and its text
// as written. In the first case that is step 2, and the expect:StateHome after it does not hide
// the failure, although the home screen is still showing.
TEST_F(FlowTest, AStepThatDoesNotHoldEndsTheFlowThereWithExitThree) {
    struct Case {
        const char* steps;
        const char* message;  // the start of what stderr says
    };
    // The first message stops before the list of controls, since a message is only compared from
    // its start. The last one goes to the end of its line and so also fixes which control the
    // continue screen offers right after a death.
    const Case cases[] = {
        {"tap:DawnHills,tap:Tone Three,expect:StateHome",
         "tidemark: step 2 (tap:Tone Three): no control named or showing \"Tone Three\" on the "
         "screens of StateHome; there are: "},
        {"expect:StatePlay",
         "tidemark: step 1 (expect:StatePlay): the state is StateHome, not "
         "StatePlay\n"},
        {"play", "tidemark: step 1 (play): no song run is under way (the state is StateHome)\n"},
        {"tap:DawnHills,tap:Tone One,play:miss,tap:decline",
         "tidemark: step 4 (tap:decline): no control named or showing \"decline\" on the "
         "screens of StateRevive; there are: \"Continue\" (continue)\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        const nlohmann::json report = Run(c.steps);
        EXPECT_EQ(code, exit_code::kFlowExpectationFailed);
        // With position 0 rfind can only match at the very start, so this asks whether the text
        // begins with the message; a match further on does not count.
        EXPECT_EQ(err.str().rfind(c.message, 0), 0u) << err.str();
        EXPECT_TRUE(report.contains("transitions")) << "the report is written all the same";
    }
    // A limit shorter than the song: the flow is cut off in its third step. This gives the same
    // exit code as a step that does not hold, but a message that names the limit and no step.
    options.seconds = 1;
    Run("tap:DawnHills,tap:Tone One,play");
    EXPECT_EQ(code, exit_code::kFlowExpectationFailed);
    EXPECT_EQ(err.str(), "tidemark: --seconds 1: the flow had not ended\n");
    // `options` outlives the run, so the limit would cut off the next flow too.
    options.seconds.reset();

    // The lists that the table above leaves open are checked here. The songs must appear by their
    // text in quotes; settings is looked for without quotes.
    Run("tap:DawnHills,tap:nothing");
    for (const char* control : {"\"Tone One\"", "\"Tone Two\"", "\"Locked Tone\"", "settings"})
        EXPECT_NE(err.str().find(control), std::string::npos) << control << " in " << err.str();
}

// The catalogue still lists the song, so the tap on it works and the failure only comes out in
// step 3, when the run has to be played. The exit code is that of a failed run, not that of a flow
// step that did not hold.
TEST_F(FlowTest, ASongWhoseAudioIsGoneFailsItsRunAtOnce) {
    // The fixture has already written the song's audio, so it is taken away here before the run
    // starts.
    fs::remove(assets() / "songs" / "tone_one.wav");
    Run("tap:DawnHills,tap:Tone One,play");
    EXPECT_EQ(code, exit_code::kRunFailed);
    EXPECT_NE(err.str().find("tidemark: step 3 (play): the run cannot be played: "),
              std::string::npos)
        << err.str();
    EXPECT_NE(err.str().find("tone_one.wav"), std::string::npos) << err.str();
}

// The progression store as a player's earlier sessions left it.
void StoreProgress(const fs::path& dataDir, int gold, int days) {
    // The store is local, so it is gone before the test goes on to open the same file through Run.
    auto store = engine::PreferenceStore::Open(dataDir);
    // Leaves only this helper, not the test that called it; the macro also needs the helper to
    // return void.
    ASSERT_TRUE(store) << store.error();
    // Only these two keys are written. On a store that an earlier run has used, the skins and all
    // other progress stay as they were.
    store.value().SetInt("Gold", gold);
    store.value().SetInt("days", days);
}

TEST_F(FlowTest, TheShopSellsASkinForGoldAndTheRunPaysItsIncome) {
    // Less than Coral's price of 150, so the tap must change neither the gold nor the skin in use.
    StoreProgress(dataDir(), 100, 0);
    nlohmann::json report = Run("tap:shop,tap:Coral,tap:close,expect:StateHome");
    ASSERT_EQ(code, exit_code::kSuccess) << err.str();
    EXPECT_EQ(report["prefs"]["Gold"], 100) << "too little gold buys nothing";
    EXPECT_EQ(report["prefs"]["CurrentSkin"], "Driftwood");

    // Exactly the price, which has to be enough. The purchase leaves 150 - 150 = 0 gold, and the
    // song played afterwards brings the 15 that the last check expects.
    StoreProgress(dataDir(), 150, 0);
    report = Run("tap:shop,tap:Coral,tap:close,tap:DawnHills,tap:Tone Two,play,expect:StateResult");
    ASSERT_EQ(code, exit_code::kSuccess) << err.str();
    EXPECT_EQ(report["prefs"]["CurrentSkin"], "Coral");
    // The list starts with a comma because each name is stored with a comma in front of it, the
    // skin the player begins with included.
    EXPECT_EQ(report["prefs"]["UnlockedSkins"], ",Driftwood,Coral");
    // A whole song with Coral's income of 15, after its price of 150.
    EXPECT_EQ(report["prefs"]["Gold"], 15);
}

TEST_F(FlowTest, ADailySkinIsClaimedOnceItsDaysHavePassed) {
    // With one day stored Lagoon can be claimed and Aurora cannot. The flow taps Aurora first: the
    // tap is a valid step, and that it was refused shows only in the skin lists below. The gold is
    // 0, so nothing could have been bought instead.
    StoreProgress(dataDir(), 0, 1);
    const nlohmann::json report = Run("tap:shop,tap:Aurora,tap:Lagoon,tap:close");
    ASSERT_EQ(code, exit_code::kSuccess) << err.str();
    EXPECT_EQ(report["prefs"]["CurrentSkin"], "Lagoon");
    EXPECT_EQ(report["prefs"]["UnlockedSkins"], ",Driftwood,Lagoon");
    EXPECT_EQ(report["prefs"]["Gold"], 0);
    // An ASSERT, as the next check reads the key from a const report, where it has to exist.
    ASSERT_TRUE(report["prefs"].contains("LocalNotifications"));
    EXPECT_NE(report["prefs"]["LocalNotifications"].get<std::string>().find("Lagoon"),
              std::string::npos)
        << "the claimable skin's notice was scheduled";
}

// The own-song entry, its video, the player's song from the music folder, its run: every onset
// of the song's analysis is a note. The second import of the same file reads its tracks from the
// cache in the data directory.
TEST_F(FlowTest, AnOwnSongIsImportedFromTheMusicFolderAndPlayedWithEveryOnsetANote) {
    // Points the desktop's music folder at a path that this test does not create, so the songs of
    // the person who runs the tests cannot turn up in the list.
    setenv("XDG_MUSIC_DIR", (folder.Path() / "no music").c_str(), 1);
    test_common::WriteBeatWav(folder.Path() / "music" / "Beat Song.wav", 26);
    options.musicDirs = {folder.Path() / "music"};
    const char* steps = "tap:DawnHills,tap:Your Songs,wait:1.5,tap:Beat Song,play";
    // Both passes use the same data directory, and the first pass fills the cache that the second
    // reads. The order also matters for the log, which is not cleared: the line about the cache
    // must be absent after the first pass and present after the second.
    for (bool cached : {false, true}) {
        SCOPED_TRACE(cached ? "again, from the cache" : "first import");
        const nlohmann::json report = Run(steps);
        ASSERT_EQ(code, exit_code::kSuccess) << err.str();
        EXPECT_EQ(Transitions(report), AfterStartUp({"push StateAds", "pop StateHome 1000",
                                                     "change StatePlay", "change StateResult"}));
        ASSERT_EQ(report["runs"].size(), 1u);
        const nlohmann::json& run = report["runs"][0];
        EXPECT_EQ(run["song"], "Player_Song");
        // A strike every half second for 26 s.
        EXPECT_NEAR(run["notes"].get<double>(), 52, 2);
        // Compared with the run's own count and not with 52, so it holds for whatever number of
        // notes the analysis found.
        EXPECT_EQ(run["hits"], run["notes"]);
        EXPECT_EQ(log.Contains("tracks from the cache"), cached);
    }
    // One entry after two imports: the second import of the unchanged file reused the first one's
    // entry and did not add another.
    EXPECT_EQ(std::distance(fs::directory_iterator(dataDir() / "analysis-cache"), {}), 1);
    // The environment belongs to the whole test process and not to the fixture, so it has to be
    // put back by hand.
    unsetenv("XDG_MUSIC_DIR");
}

// The home screen asks for the banner; the run, which does not, goes without it; the result
// screen asks again.
TEST_F(FlowTest, TheSongListsShowTheBannerAndTheRunGoesWithoutIt) {
    struct Case {
        const char* steps;
        bool shown;
    };
    // The expected values alternate, so a banner state left over from one case fails the next one.
    // Each flow ends with wait:1 to give the banner time to appear or go away.
    const Case cases[] = {
        {"expect:StateHome,wait:1", true},
        {"tap:DawnHills,tap:Tone One,expect:StatePlay,wait:1", false},
        {"tap:DawnHills,tap:Tone Two,play:miss,wait:5,tap:decline,expect:StateResult,wait:1", true},
    };
    for (const Case& c : cases) {
        Run(c.steps);
        EXPECT_EQ(code, 0) << err.str();
        // Read after the run has returned, so it tells what the last screen of the flow left
        // behind.
        EXPECT_EQ(engine::sdk::AdNetwork::IsBannerShown(), c.shown) << c.steps;
    }
}

size_t Count(const nlohmann::json& events, const std::string& name) {
    return static_cast<size_t>(std::count(events.begin(), events.end(), name));
}

TEST_F(FlowTest, SettingsSwitchesAreKeptAndAResetDeletesProgress) {
    Run("tap:DawnHills,tap:settings,tap:sound,tap:music,tap:back,tap:settings,tap:music,tap:back");
    ASSERT_EQ(code, exit_code::kSuccess) << err.str();
    EXPECT_EQ(Stored("snd_on"), "0");
    EXPECT_EQ(Stored("music_on"), "1");

    // The process's one welcome-back step is taken at the first visit, with nothing completed
    // and so nothing to show: no popup stands over the home screen after the run, however
    // many wall-clock seconds the run took.
    EditStore(dataDir(), [](engine::PreferenceStore& store) {
        store.SetString("GeneralAppInfo", ",FirstAppStartup");
        store.SetString("SystemTime", TimeAgo(std::chrono::hours(1)));
    });
    const nlohmann::json report =
        Run("tap:DawnHills,tap:Tone Two,play,tap:home,tap:DawnHills,tap:settings,tap:reset,"
            "tap:yes");
    ASSERT_EQ(code, exit_code::kSuccess) << err.str();
    EXPECT_EQ(report["state"], "StateHome");
    EXPECT_FALSE(report["prefs"].contains("LEVEL_2")) << "the stars are gone";
    EXPECT_EQ(Stored("LEVEL_2"), std::nullopt);
    EXPECT_EQ(Stored("snd_on"), "1") << "the switches are back at their defaults";
}

// A death ends a run short of completion even when its last note was already on its way.
TEST_F(FlowTest, OnlyARunThatReachedTheSongsEndSendsSongEnd) {
    struct Case {
        const char* road;
        const char* steps;
        VideoAdsMode ads;
        size_t ends;
    };
    const Case cases[] = {
        {"finished", "tap:DawnHills,tap:Tone Two,play", VideoAdsMode::reward, 1},
        {"declined after a death", "tap:DawnHills,tap:Tone Two,play:miss,wait:5,tap:decline",
         VideoAdsMode::reward, 0},
        {"the continue's video closed", "tap:DawnHills,tap:Tone Two,play:miss,tap:continue",
         VideoAdsMode::close, 0},
        {"a second death", "tap:DawnHills,tap:Tone Two,play:miss,tap:continue,play:miss",
         VideoAdsMode::reward, 0},
        {"continued, then finished", "tap:DawnHills,tap:Tone Two,play:miss,tap:continue,play",
         VideoAdsMode::reward, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.road);
        fs::remove_all(dataDir());
        test_common::StoreTutorialCompleted(dataDir());
        const nlohmann::json report = Run(std::string(c.steps) + ",expect:StateResult", c.ads);
        ASSERT_EQ(code, exit_code::kSuccess) << err.str();
        EXPECT_EQ(Count(report["events"], "song_end"), c.ends);
        EXPECT_EQ(Count(report["events"], "song_result"), 1u);
    }
}

// However the continue went, a run a death ended keeps what it earned: the painting's progress
// is saved, the ending takes the run's screen (its score and misses) away, and a video that
// stopped short is named as the reason.
TEST_F(FlowTest, ARunEndedAtTheContinueSavesItsPaintingAndSaysWhy) {
    const std::string stopped = Kivomar::Framework::GameStateManager::kVideoStoppedLine;
    struct Case {
        const char* road;
        const char* choice;
        VideoAdsMode ads;
        bool videoStopped;
    };
    const Case cases[] = {
        {"declined", "wait:5,tap:decline", VideoAdsMode::reward, false},
        {"the video closed early", "tap:continue", VideoAdsMode::close, true},
        {"the video failed to show", "tap:continue", VideoAdsMode::fail, true},
    };
    std::optional<std::string> declinedProgress;
    nlohmann::json declinedGold;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.road);
        fs::remove_all(dataDir());
        test_common::StoreTutorialCompleted(dataDir());
        const nlohmann::json report =
            Run(std::string("tap:DawnHills,tap:Tone One,play:miss,") + c.choice +
                    ",expect:StateResult,wait:1,unseen:MISSES,unseen:SCORE," +
                    (c.videoStopped ? "see:" : "unseen:") + stopped,
                c.ads);
        ASSERT_EQ(code, exit_code::kSuccess) << err.str();
        const std::optional<std::string> progress = Stored("DawnHills");
        ASSERT_TRUE(progress.has_value()) << "the painting's progress was saved";
        EXPECT_TRUE(Stored("progress").has_value());
        if (!declinedProgress) {
            declinedProgress = progress;
            declinedGold = report["prefs"]["Gold"];
        }
        EXPECT_EQ(progress, declinedProgress) << "the same run, the same progress";
        EXPECT_EQ(report["prefs"]["Gold"], declinedGold) << "and the same gold";
    }
}

// Time away is paid at half the completed paintings' rate, which they have once the gallery has
// given them their pictures, for at most three hours, with "Welcome back!".
TEST_F(FlowTest, TimeAwayPaysTheCompletedPaintingsWithAWelcomeBack) {
    using namespace std::chrono_literals;
    struct Case {
        const char* road;
        std::chrono::seconds away;
        int gold;  // DawnHills pays 1 every 15 minutes, half of it for the time away
    };
    const Case cases[] = {{"five hours, counted as three", 5h, 6}, {"an hour", 1h, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.road);
        fs::remove_all(dataDir());
        test_common::StoreTutorialCompleted(dataDir());
        EditStore(dataDir(), [&c](engine::PreferenceStore& store) {
            store.SetString("CompletedArts", ",DawnHills");
            store.SetString("GeneralAppInfo", ",FirstAppStartup");  // not the very first credit
        });
        away = c.away;
        const nlohmann::json report = Run("see:Welcome back,tap:collect,unseen:Welcome back");
        ASSERT_EQ(code, exit_code::kSuccess) << err.str();
        // And the seconds the test took, and what the painting paid while the flow ran.
        const int gold = report["prefs"]["Gold"].get<int>();
        EXPECT_GE(gold, c.gold);
        EXPECT_LE(gold, c.gold + 1);
    }
}

// The installation's first process shows no "Welcome back!", however it ends: quit at home, or
// after a run (whose time the gallery paid while it was away). The next process after time
// away does.
TEST_F(FlowTest, TheFirstProcessHasNoWelcomeBackTheNextOneHas) {
    using namespace std::chrono_literals;
    const char* firstProcesses[] = {
        "expect:StateHome,wait:1",
        "tap:DawnHills,tap:Tone Two,play,tap:home,expect:StateHome,wait:1,unseen:Welcome back",
    };
    for (const char* first : firstProcesses) {
        SCOPED_TRACE(first);
        fs::remove_all(dataDir());
        test_common::StoreTutorialCompleted(dataDir());
        EditStore(dataDir(), [](engine::PreferenceStore& store) {
            store.SetString("CompletedArts", ",DawnHills");
        });
        Run(first);
        ASSERT_EQ(code, exit_code::kSuccess) << err.str();
        away = 1h;
        Run("see:Welcome back");
        EXPECT_EQ(code, exit_code::kSuccess) << err.str();
    }
}

// A reset asks first. Once confirmed, every screen shows the reset state: the home screen is
// built again, so its list has no stars and its gallery no painting that pays.
TEST_F(FlowTest, AResetAsksFirstAndLeavesNoScreenShowingTheOldProgress) {
    // Tone Two finished: three stars, and DawnHills completed, paying while the menu is open.
    Run("tap:DawnHills,tap:Tone Two,play,tap:home,tap:DawnHills,tap:settings,tap:reset,"
        "see:Reset all progress,tap:no,expect:StateSetting,unseen:Reset all progress,tap:back");
    ASSERT_EQ(code, exit_code::kSuccess) << err.str();
    EXPECT_EQ(Stored("LEVEL_2"), "3") << "kept: the reset was not confirmed";
    EXPECT_EQ(Stored("CompletedArts"), ",DawnHills");

    const nlohmann::json report =
        Run("tap:DawnHills,tap:settings,tap:reset,tap:yes,expect:StateHome,wait:12");
    ASSERT_EQ(code, exit_code::kSuccess) << err.str();
    const std::vector<std::string> transitions = Transitions(report);
    ASSERT_GE(transitions.size(), 2u);
    EXPECT_EQ(transitions.back(), "change StateHome") << "a home screen built afresh";
    EXPECT_FALSE(report["prefs"].contains("LEVEL_2"));
    EXPECT_FALSE(report["prefs"].contains("CompletedArts"));
    EXPECT_FALSE(report["prefs"].contains("Gold")) << "the gallery pays nothing any more";
    EXPECT_EQ(report["state"], "StateHome") << "the tutorial, once played, is not played again";
}

// The day tick takes the songs' best stars (the rule of the day); the home screen it happens at
// says so in a line, once.
TEST_F(FlowTest, TheDayTickSaysOnceThatTheStarsStartAfresh) {
    using namespace std::chrono_literals;
    const std::string line = home_screen::kStarsResetLine;
    EditStore(dataDir(), [](engine::PreferenceStore& store) {
        store.SetInt("FirstAppOpening", 1);
        store.SetString("DailyRewardTime", TimeAgo(25h));
        store.SetInt("LEVEL_1", 3);
    });
    nlohmann::json report = Run("expect:StateHome,see:" + line + ",wait:9,unseen:" + line);
    ASSERT_EQ(code, exit_code::kSuccess) << err.str();
    EXPECT_EQ(report["prefs"]["LEVEL_1"], 0);
    EXPECT_EQ(report["prefs"]["days"], 1);

    report = Run("expect:StateHome,unseen:" + line +
                 ",tap:DawnHills,tap:Tone One,tap:home,unseen:" + line);
    ASSERT_EQ(code, exit_code::kSuccess) << err.str();
    EXPECT_EQ(report["prefs"]["days"], 1) << "no second tick within the day";
}

}  // namespace
