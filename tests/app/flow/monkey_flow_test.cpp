// The random player in the whole game, on a small assets folder of short generated songs: it
// roams the screens for a few seeds and video outcomes without finding a dead end or a loss, and
// it does find them where they are made for it.

#include "app/exit_codes.h"
#include "app/flow/flow_driver.h"
#include "app/flow/stuck_clock.h"
#include "app/game/game_launch.h"
#include "app/game/game_start.h"
#include "app/run/headless_run.h"
#include "core/store/custom_user_data.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/preferences.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_kit.h"
#include "tests/common/game_assets.h"
#include "tests/common/game_process.h"
#include "tests/common/temporary_directory.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>

namespace {

namespace fs = std::filesystem;
using Kivomar::HarborSDK::VideoAdsMode;

void WriteAssets(const fs::path& folder) {
    test_common::WriteGameAssets(folder, {{"Your Songs", "your_songs", 0, 6},
                                          {"Tone One", "tone_one", 1, 0},
                                          {"Tone Two", "tone_two", 2, 0},
                                          {"Locked Tone", "locked_tone", 3, 2}});
}

// A few seeds and every video outcome, each from a first launch (the tutorial's run first) and
// from a player who has played before.
class MonkeyRoamsTest
    : public ::testing::TestWithParam<std::tuple<std::uint64_t, VideoAdsMode, bool>> {};

TEST_P(MonkeyRoamsTest, FindsNoDeadEndAndNoLoss) {
    const auto [seed, ads, firstLaunch] = GetParam();
    engine::LogCapture quiet;
    engine::TemporaryDirectory folder;
    WriteAssets(folder.Path() / "assets");
    if (!firstLaunch) test_common::StoreTutorialCompleted(folder.Path() / "data");
    HeadlessRunOptions options;
    options.assetsDir = folder.Path() / "assets";
    options.dataDir = folder.Path() / "data";
    options.seed = seed;
    int code = -1;
    std::ostringstream err;
    test_common::RunFlow(options, "monkey:60", ads, code, err);
    EXPECT_EQ(code, exit_code::kSuccess) << err.str();
}

std::string CaseName(
    const ::testing::TestParamInfo<std::tuple<std::uint64_t, VideoAdsMode, bool>>& info) {
    const auto [seed, ads, firstLaunch] = info.param;
    const char* names[] = {"watch", "reward", "close", "unavailable", "fail"};
    return std::string(names[static_cast<int>(ads)]) + "_seed" + std::to_string(seed) +
           (firstLaunch ? "_first_launch" : "");
}

INSTANTIATE_TEST_SUITE_P(SeedsAndVideos, MonkeyRoamsTest,
                         ::testing::Values(std::tuple{1u, VideoAdsMode::watch, true},
                                           std::tuple{5u, VideoAdsMode::reward, false},
                                           std::tuple{9u, VideoAdsMode::close, false},
                                           std::tuple{4u, VideoAdsMode::unavailable, true},
                                           std::tuple{5u, VideoAdsMode::fail, false},
                                           std::tuple{6u, VideoAdsMode::watch, false}),
                         CaseName);

// The game in this process, frame by frame, so that a test can change the screens or the store
// while the random player plays.
class MonkeyFindsTest : public ::testing::Test {
  protected:
    MonkeyFindsTest() {
        WriteAssets(assets());
        test_common::StoreTutorialCompleted(dataDir());
        test_common::ResetGameProcess();
        CustomUserData::ResetStaticState();
        EXPECT_TRUE(engine::Preferences::Open(dataDir()));
    }
    ~MonkeyFindsTest() override {
        game.reset();  // the menu stores its time as its scene ends
        engine::Preferences::Close();
    }

    fs::path assets() const { return folder.Path() / "assets"; }
    fs::path dataDir() const { return folder.Path() / "data"; }

    // Runs the steps with the seed; `meddle` is called between frames with the virtual time.
    // The flow's failure, if any.
    std::optional<FlowDriver::Failure> Run(
        const std::string& steps, std::uint64_t seed,
        const std::function<void(engine::Engine&, double)>& meddle = {}) {
        std::ostringstream err;
        auto launch = PrepareLaunch(assets(), "", false, VideoAdsMode::reward, err);
        EXPECT_TRUE(std::holds_alternative<GameLaunch>(launch)) << err.str();
        game.emplace();
        engine::Engine& engine = *game;
        GameLaunch& launched = std::get<GameLaunch>(launch);
        StartGame(engine, launched.library, launched.bootstrap);
        GameFlow flow = WatchGame(engine);
        flow.driver.seed = seed;
        flow.driver.RunSteps(ParseFlowSteps(steps).value());
        while (!flow.driver.done() && engine.time().unscaledTime < kLimit) {
            engine.WaitForWorker();
            engine.Step();
            if (meddle) meddle(engine, engine.time().unscaledTime);
        }
        EXPECT_TRUE(flow.driver.done()) << "the flow did not end in " << kLimit << " s";
        doneAt = engine.time().unscaledTime;
        return flow.driver.failure();
    }

    static constexpr double kLimit = 600;
    // The start-up holds its splash this long before the first screen takes a press.
    static constexpr double kSplashSeconds = 6;
    engine::LogCapture quiet;
    engine::TemporaryDirectory folder;
    std::optional<engine::Engine> game;
    double doneAt = 0;
};

TEST_F(MonkeyFindsTest, ASettledScreenThatOffersNothingForTenSecondsIsADeadEnd) {
    // From the first frame a sheet over everything takes every press.
    bool covered = false;
    const auto failure = Run("monkey:20", 1, [&](engine::Engine& engine, double) {
        if (covered) return;
        covered = true;
        engine::GameObject& sheet = engine.CreateGameObject("Sheet");
        engine.DontDestroyOnLoad(sheet);
        engine::ui::kit::MakeScreenCanvas(sheet, 1000, engine::ui::kit::DefaultTheme());
        engine::ui::kit::AddImage(sheet, "Cover", engine::ui::kit::Filling(), {1, 1, 1, 1})
            .raycastTarget = true;
    });
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->exitCode, exit_code::kFlowExpectationFailed);
    EXPECT_NE(failure->message.find("step 1 (monkey:20): action 0 of 20: the screens have "
                                    "offered no control for 10 s on StateHome (controls: none)"),
              std::string::npos)
        << failure->message;
    EXPECT_GE(doneAt, StuckClock::kLimit);
    EXPECT_LT(doneAt, StuckClock::kLimit + kSplashSeconds + 5)
        << "the start-up, its splash and one look more";
}

TEST_F(MonkeyFindsTest, ALossIsFoundAtOnceButAResetAndAPurchaseAreNoLoss) {
    struct Case {
        const char* change;
        std::function<void()> apply;
        const char* found;  // in the failure; null: the flow passes
    };
    using engine::Preferences;
    const Case cases[] = {
        {"a level's stars go down", [] { Preferences::SetInt("LEVEL_1", 1); },
         "the stars of level 1 went from 3 to 1 on "},
        {"a completed painting is gone", [] { Preferences::SetString("CompletedArts", ""); },
         "the completed paintings lost DawnHills on "},
        // The monkey bought Coral for 150 before this.
        {"gold goes with no purchase", [] { CustomUserData::AddGoldNumber(-1); },
         "to 449 with no purchase on "},
        {"a skin bought for its price",
         [] {
             CustomUserData::AddGoldNumber(-400);
             CustomUserData::UnlockSkin("Ember");
         },
         nullptr},
        {"the progress reset", [] { Preferences::DeleteAll(); }, nullptr},
    };
    constexpr double kChangeAt = kSplashSeconds + 2;  // seconds: the monkey plays by then
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        game.reset();
        Preferences::DeleteAll();
        Preferences::SetInt("TutComplete", 1);
        Preferences::SetInt("LEVEL_1", 3);
        Preferences::SetString("CompletedArts", ",DawnHills");
        Preferences::SetInt("Gold", 600);
        test_common::ResetGameProcess();
        bool changed = false;
        double changedAt = 0;
        const auto failure = Run("monkey:30", 2, [&](engine::Engine&, double now) {
            if (changed || now < kChangeAt) return;
            changed = true;
            changedAt = now;
            c.apply();
        });
        ASSERT_TRUE(changed) << "the flow ended at " << doneAt << " s";
        if (c.found == nullptr) {
            EXPECT_FALSE(failure) << failure->message;
            continue;
        }
        ASSERT_TRUE(failure);
        EXPECT_NE(failure->message.find(c.found), std::string::npos) << failure->message;
        EXPECT_NE(failure->message.find("; the last actions: "), std::string::npos)
            << failure->message;
        EXPECT_LT(doneAt - changedAt, 0.5) << "found at once";
    }
}

}  // namespace
