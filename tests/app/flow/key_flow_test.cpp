// The screens worked with the keys alone, as a player at a desk without a mouse: flows of key
// steps (the bot plays the runs with key events only), checked by the transitions they made.

#include "app/exit_codes.h"
#include "app/run/headless_run.h"
#include "platform/engine/log.h"
#include "tests/common/game_assets.h"
#include "tests/common/game_process.h"
#include "tests/common/temporary_directory.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class KeyFlowTest : public ::testing::Test {
  protected:
    KeyFlowTest() {
        test_common::WriteGameAssets(assets(), {{"Your Songs", "your_songs", 0, 6},
                                                {"Orbix", "orbix", 1, 0},
                                                {"Tone Two", "tone_two", 2, 0}});
        options.assetsDir = assets();
        options.dataDir = dataDir();
    }

    fs::path assets() const { return folder.Path() / "assets"; }
    fs::path dataDir() const { return folder.Path() / "data"; }

    nlohmann::json Run(const std::string& steps) {
        test_common::ResetGameProcess();
        auto parsed = ParseFlowSteps(steps);
        EXPECT_TRUE(parsed) << parsed.error();
        options.flow = parsed.value();
        options.ads = Kivomar::HarborSDK::VideoAdsMode::reward;
        std::ostringstream out;
        err.str("");
        code = RunHeadless(options, out, err);
        return nlohmann::json::parse(out.str());
    }

    static std::vector<std::string> Transitions(const nlohmann::json& report) {
        std::vector<std::string> seen;
        for (const nlohmann::json& t : report["transitions"]) {
            seen.push_back(t["op"].get<std::string>() + " " + t["state"].get<std::string>() +
                           (t["code"].is_null() ? "" : " " + std::to_string(t["code"].get<int>())));
        }
        return seen;
    }

    // Where the focus went, for a message.
    std::string FocusTrail() const {
        std::string trail;
        for (const engine::LogLine& line : log.Lines()) {
            if (line.text.rfind("focus: ", 0) == 0 || line.text.rfind("Enter ", 0) == 0)
                trail += line.text + "\n";
        }
        return trail;
    }

    engine::LogCapture log;
    engine::TemporaryDirectory folder;
    HeadlessRunOptions options;
    std::ostringstream err;
    int code = -1;
};

TEST_F(KeyFlowTest, TheWholeRoadIsWalkedWithKeysAlone) {
    const char* steps =
        // The first visit: the tutorial's song starts by itself under the home screen.
        "wait:5,play:keys,expect:StateResult,"
        // The result's Return goes home; the gallery's ↑/↓ walk it, ←/→ reach a painting.
        "key:Return,expect:StateHome,key:Up,key:Down,"
        "key:Left,key:Return,see:Your painting,"
        // A song from the list, played and finished.
        "key:Down,key:Down,key:Return,expect:StatePlay,play:keys,expect:StateResult,"
        "key:Return,expect:StateHome,"
        // Home again: a welcome-back popup (its coins come with the wall clock) goes with Esc.
        "wait:3,key:Escape,unseen:Welcome back,"
        // The shop, and Esc closes it.
        "key:Left,key:Left,key:Return,see:Paddle skins,key:Escape,unseen:Paddle skins,"
        // The settings from the list, and back.
        "key:Tab,key:Left,key:Return,see:Your painting,key:Up,key:Tab,key:Return,"
        "expect:StateSetting,key:Escape,expect:StateHome";
    const nlohmann::json report = Run(steps);
    ASSERT_EQ(code, exit_code::kSuccess) << err.str() << FocusTrail();
    EXPECT_EQ(Transitions(report),
              (std::vector<std::string>{
                  "change CustomStateInit", "change StateHome", "change StatePlay",
                  "change StateResult", "change StateHome", "change StatePlay",
                  "change StateResult", "change StateHome", "push StateSetting", "pop StateHome"}));
}

// The ways a player at the keys goes astray: Esc under the touch hint, back or restart from the
// pause, the continue screen's choices, a restart from the result.
TEST_F(KeyFlowTest, EscapeAndTheChoicesOfEachScreenWorkFromTheKeys) {
    // From the gallery to Orbix's run, waiting under its touch hint.
    const std::string toRun =
        "wait:2,key:Escape,key:Left,key:Return,key:Down,key:Return,expect:StatePlay,";
    // A paddle key under the hint starts the life; a second later Esc pauses it.
    const std::string paused = toRun + "key:Right,wait:1,key:Escape,see:Paused,";
    struct Case {
        const char* road;
        std::string steps;
        std::vector<std::string> transitions;  // after the start-up's two
    };
    // The bot's misses play with the pointer: the first key after it shows the focus.
    const std::string missed = toRun + "play:miss,expect:StateRevive,key:Return,";
    const Case cases[] = {
        {"Esc under the touch hint goes home",
         toRun + "key:Escape,expect:StateHome",
         {"change StatePlay", "change StateHome"}},
        {"Esc in the pause resumes under the hint",
         paused + "key:Escape,unseen:Paused",
         {"change StatePlay"}},
        {"home from the pause",
         paused + "key:Down,key:Down,key:Return,expect:StateHome",
         {"change StatePlay", "change StateHome"}},
        // The song starts again inside the play state.
        {"restart from the pause",
         paused + "key:Down,key:Return,unseen:Paused,play:keys",
         {"change StatePlay", "change StateResult"}},
        {"continue, its video watched",
         missed + "key:Return,play:keys,expect:StateResult",
         {"change StatePlay", "push StateRevive", "pop StatePlay 1", "push StateAds",
          "pop StatePlay 1000", "change StateResult"}},
        {"Esc on the continue screen declines once it may",
         missed + "wait:5,key:Escape,expect:StateResult",
         {"change StatePlay", "push StateRevive", "pop StatePlay 2", "change StateResult"}},
        {"restart from the result",
         toRun + "play:keys,key:Left,key:Return,expect:StatePlay",
         {"change StatePlay", "change StateResult", "change StatePlay"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.road);
        fs::remove_all(dataDir());
        test_common::StoreTutorialCompleted(dataDir());
        const nlohmann::json report = Run(c.steps);
        ASSERT_EQ(code, exit_code::kSuccess) << err.str() << FocusTrail();
        std::vector<std::string> expected{"change CustomStateInit", "change StateHome"};
        expected.insert(expected.end(), c.transitions.begin(), c.transitions.end());
        EXPECT_EQ(Transitions(report), expected);
    }
}

}  // namespace
