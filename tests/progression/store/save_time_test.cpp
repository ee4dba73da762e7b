/*
 * Checks what a SaveTime component does with the times kept as packed text in preferences: it runs
 * a daily timer, turns time away into gold and stores the time on leaving. A test seeds the
 * preferences, StartMenu adds a component and steps one frame, and the assertions read back the
 * preferences, CustomUserData and the credited list. Seeding has to come before StartMenu, since
 * the stored times have been acted on by the time it returns.
 */
#include "progression/store/save_time.h"

#include "platform/engine/engine.h"
#include "platform/engine/preferences.h"
#include "progression/store/custom_user_data.h"
#include "progression/store/packed_date.h"
#include "tests/common/scoped_test_preferences.h"

#include <gtest/gtest.h>

using engine::Preferences;
using namespace std::chrono_literals;

namespace {

TEST(PackedDate, LocalTimesAreNegativeAndRoundTrip) {
    const auto now = progression::Clock::now();
    const std::string text = progression::EncodeLocalTimeText(now);
    EXPECT_EQ(text.front(), '-');
    const auto back = progression::DecodePackedTimeText(text);
    ASSERT_TRUE(back);
    EXPECT_LT(std::chrono::abs(*back - now), 1us);
    // Empty text, no digits, digits with a trailing letter, and a number too large for 64 bits.
    for (const char* bad : {"", "abc", "12x", "99999999999999999999999"}) {
        EXPECT_FALSE(progression::DecodePackedTimeText(bad)) << bad;
    }
}

class SaveTimeTest : public ::testing::Test {
  protected:
    SaveTime& StartMenu() {
        SaveTime& saveTime = engine.CreateGameObject("SaveTime").AddComponent<SaveTime>();
        // Set before the Step, so gold credited during that first frame is recorded.
        saveTime.goldManager = [this](float seconds) { credited.push_back(seconds); };
        engine.Step();
        return saveTime;
    }
    // A negative `ago` gives a time in the future: -3h stores three hours from now.
    static void StoreTime(const std::string& key, std::chrono::seconds ago) {
        Preferences::SetString(key,
                               progression::EncodeLocalTimeText(progression::Clock::now() - ago));
    }
    // Declared before the engine, so it is still alive while the engine is torn down.
    engine::ScopedTestPreferences prefs;
    engine::Engine engine;
    std::vector<float> credited;
};

TEST_F(SaveTimeTest, FirstLaunchStartsTheDailyTimerAndCreditsNothing) {
    StartMenu();
    EXPECT_TRUE(credited.empty());
    EXPECT_EQ(Preferences::GetInt("FirstAppOpening"), 1);
    EXPECT_TRUE(progression::DecodePackedTimeText(Preferences::GetString("DailyRewardTime")));
    EXPECT_EQ(CustomUserData::GetDaysNumber(), 0);
}

TEST_F(SaveTimeTest, DayTicksOnlyAfterTwentyFourHoursAndAtMostOnce) {
    struct Case {
        std::chrono::seconds sinceTick;
        int days;
    };
    // 72 hours away still counts as one day, not three; a stamp an hour ahead counts as none.
    const Case cases[] = {{23h + 59min, 0}, {72h, 1}, {-1h, 0}};
    for (const Case& c : cases) {
        Preferences::DeleteAll();
        Preferences::SetInt("FirstAppOpening", 1);
        Preferences::SetInt("LEVEL_0", 3);
        Preferences::SetInt("LEVEL_19", 2);
        Preferences::SetInt("LEVEL_20", 1);
        StoreTime("DailyRewardTime", c.sinceTick);
        StartMenu();
        EXPECT_EQ(CustomUserData::GetDaysNumber(), c.days) << c.sinceTick.count();
        const bool ticked = c.days == 1;
        EXPECT_EQ(Preferences::GetInt("LEVEL_0"), ticked ? 0 : 3);
        EXPECT_EQ(Preferences::GetInt("LEVEL_19"), ticked ? 0 : 2);
        EXPECT_EQ(Preferences::GetInt("LEVEL_20"), 1);
        if (ticked) {
            const auto tick =
                progression::DecodePackedTimeText(Preferences::GetString("DailyRewardTime"));
            // The timer restarts from now. Adding 24 hours to the 72-hour-old stamp would leave it
            // 48 hours old and fail here.
            EXPECT_LT(progression::Clock::now() - *tick, 5s);
        }
    }
}

TEST_F(SaveTimeTest, OfflineGoldIsCreditedOnlyForMeasurableTimeAway) {
    StoreTime("SystemTime", 2h);
    StartMenu();
    ASSERT_EQ(credited.size(), 1u);
    // Two hours are 7200 seconds; the margin covers the time between storing and starting.
    EXPECT_NEAR(credited[0], 7200, 2);

    credited.clear();
    StoreTime("SystemTime", -3h);  // the clock was set back
    StartMenu();
    Preferences::SetString("SystemTime", "garbage");
    StartMenu();
    EXPECT_TRUE(credited.empty());
}

TEST_F(SaveTimeTest, LeavingTheSceneOrQuittingStoresTheTime) {
    SaveTime& saveTime = StartMenu();
    // Removed so that a time found afterwards must have been written by Quit, and again below for
    // Destroy.
    Preferences::DeleteKey("SystemTime");
    Preferences::SetInt("NewGameInstance", 1);
    engine.Quit();
    EXPECT_EQ(Preferences::GetInt("NewGameInstance"), 0);
    EXPECT_TRUE(progression::DecodePackedTimeText(Preferences::GetString("SystemTime")));
    Preferences::DeleteKey("SystemTime");
    engine.Destroy(saveTime.gameObject());
    engine.Step();
    EXPECT_TRUE(progression::DecodePackedTimeText(Preferences::GetString("SystemTime")));
}

}  // namespace
