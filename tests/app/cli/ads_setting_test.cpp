/*
 * Checks how the ads setting becomes a mode, first by handing values to VideoAdsFromSetting, then
 * through the environment variable and ReadCommandLine. Both tests walk a table and compare the
 * mode and the error text. The second changes the process's environment, so it clears the variable
 * at the end.
 */
#include "app/cli/ads_setting.h"

#include "app/cli/command_line.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

namespace cli {
namespace {

using Kivomar::HarborSDK::VideoAdsMode;

TEST(VideoAdsFromSetting, ReadsAnOutcomeAndWarnsOnceOfAnythingElse) {
    struct Case {
        const char* value;
        VideoAdsMode mode;
        bool warns;
    };
    // Null stands for an unset variable and, like an empty one, gives watch without a warning.
    // "Reward" and "rewards" show that case and the whole word must match.
    const Case cases[] = {
        {nullptr, VideoAdsMode::watch, false},   {"", VideoAdsMode::watch, false},
        {"reward", VideoAdsMode::reward, false}, {"close", VideoAdsMode::close, false},
        {"fail", VideoAdsMode::fail, false},     {"unavailable", VideoAdsMode::unavailable, false},
        {"Reward", VideoAdsMode::watch, true},   {"rewards", VideoAdsMode::watch, true},
    };
    for (const Case& c : cases) {
        std::ostringstream err;
        EXPECT_EQ(VideoAdsFromSetting(c.value, err), c.mode) << (c.value ? c.value : "unset");
        if (c.warns) {
            // Compares the whole text, so a second warning would fail as well.
            EXPECT_EQ(err.str(), std::string("tidemark: warning: TIDEMARK_ADS=\"") + c.value +
                                     "\" is not watch, reward, close, unavailable or fail; "
                                     "using watch\n");
        } else {
            EXPECT_EQ(err.str(), "");
        }
    }
}

// The setting applies when the command line names no outcome; --ads wins over it.
TEST(VideoAdsFromSetting, TheCommandLinesAdsWinsOverTheSetting) {
    struct Case {
        const char* setting;
        std::vector<const char*> arguments;
        VideoAdsMode mode;
    };
    // The "nonsense" row also shows that a bad setting is not even warned about when --ads is
    // given.
    const Case cases[] = {
        {"close", {"tidemark", "--headless", "--autoplay"}, VideoAdsMode::close},
        {"close", {"tidemark", "--headless", "--autoplay", "--ads", "fail"}, VideoAdsMode::fail},
        {"nonsense",
         {"tidemark", "--headless", "--autoplay", "--ads", "reward"},
         VideoAdsMode::reward},
        {nullptr, {"tidemark", "--headless", "--autoplay"}, VideoAdsMode::watch},
    };
    for (const Case& c : cases) {
        // Every row sets or clears the variable, so none depends on the row before or on the
        // shell.
        if (c.setting != nullptr) {
            setenv(kAdsSettingName, c.setting, 1);
        } else {
            unsetenv(kAdsSettingName);
        }
        std::ostringstream out, err;
        auto line =
            ReadCommandLine(static_cast<int>(c.arguments.size()), c.arguments.data(), out, err);
        // Stops the test here, since std::get would throw if the line held anything else.
        ASSERT_TRUE(std::holds_alternative<CommandLine>(line)) << err.str();
        // A failure prints the argument count: 3 for a row without --ads, 5 with it.
        EXPECT_EQ(std::get<CommandLine>(line).songRun.ads, c.mode) << c.arguments.size();
        EXPECT_EQ(err.str(), "");
    }
    // Keeps the last setting from reaching later tests in the same process.
    unsetenv(kAdsSettingName);
}

}  // namespace
}  // namespace cli
