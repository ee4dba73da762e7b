/*
 * Checks the text form of packed local dates and the SaveTime component, which uses such dates to
 * credit time away and to tick a daily counter. A test writes stored dates, then calls StartMenu,
 * which adds a SaveTime with a recording goldManager and steps the engine so that its start logic
 * runs. The result shows in the credited seconds, the day count and the preferences left behind.
 * Unreadable, future and very distant dates get the closest attention, since they come from wrong
 * clocks or damaged storage.
 */
#include "core/store/save_time.h"

#include "core/store/custom_user_data.h"
#include "core/store/packed_date.h"
#include "platform/engine/engine.h"
#include "platform/engine/preferences.h"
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
    // The text may be coarser than the clock, so the round trip is allowed to lose less than a
    // microsecond.
    EXPECT_LT(std::chrono::abs(*back - now), 1us);
    // Empty text, no number, digits followed by a letter, and a number too large for 64 bits.
    for (const char* bad : {"", "abc", "12x", "99999999999999999999999"}) {
        EXPECT_FALSE(progression::DecodePackedTimeText(bad)) << bad;
    }
}

// Local dates at midnight, 1 January of the year named.
constexpr const char* kYear1600 = "-8718777028854775808";
constexpr const char* kYear1700 = "-8687219428854775808";
constexpr const char* kYear2200 = "-8529434884854775808";
constexpr const char* kYear2300 = "-8497878148854775808";

TEST(PackedDate, DatesTheClockCannotHoldAreUnreadable) {
    // The last text is the smallest 64-bit integer: it parses as a number, yet gives no date the
    // clock can hold.
    for (const char* beyond : {"0", kYear1600, kYear2300, "-9223372036854775808"}) {
        EXPECT_FALSE(progression::DecodePackedTimeText(beyond)) << beyond;
    }
    const auto year1700 = progression::DecodePackedTimeText(kYear1700);
    ASSERT_TRUE(year1700);
    // A date near the clock's lower end must come back as exactly the same text.
    EXPECT_EQ(progression::EncodeLocalTimeText(*year1700), kYear1700);
}

TEST(PackedDate, WholeSecondsBetweenTruncateTowardZeroOverAnySpan) {
    using progression::Clock;
    const Clock::time_point base{};
    struct Case {
        Clock::time_point from, to;
        std::int64_t seconds;
    };
    // From 0.9 s to 10.1 s is 9.2 s, so 9, although the whole-second parts differ by 10. Backwards
    // it is -9.2 s, which truncates to -9 where rounding down would give -10. The widest span is
    // 2^64 - 1 nanoseconds, or 18446744073 whole seconds.
    const Case cases[] = {
        {base + 900ms, base + 10s + 100ms, 9},
        {base + 100ms, base + 10s + 900ms, 10},
        {base + 10s + 100ms, base + 900ms, -9},
        {base + 10s + 900ms, base + 100ms, -10},
        {base + 300ms, base + 800ms, 0},
        // Wider apart than a difference of two clock points can hold.
        {Clock::time_point::min(), Clock::time_point::max(), 18'446'744'073},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(progression::WholeSecondsBetween(c.from, c.to), c.seconds)
            << (c.to - c.from).count();
    }
}

class SaveTimeTest : public ::testing::Test {
  protected:
    // The recorder is set before the step, because the step is what makes the component credit
    // gold. Components from earlier calls stay in the engine; they do not credit again, so each
    // call adds one entry.
    SaveTime& StartMenu() {
        SaveTime& saveTime = engine.CreateGameObject("SaveTime").AddComponent<SaveTime>();
        saveTime.goldManager = [this](float seconds) { credited.push_back(seconds); };
        engine.Step();
        return saveTime;
    }
    // A negative age stores a date in the future.
    static void StoreTime(const std::string& key, std::chrono::seconds ago) {
        Preferences::SetString(key,
                               progression::EncodeLocalTimeText(progression::Clock::now() - ago));
    }
    // Declared before the engine and so destroyed after it: whatever a SaveTime writes while the
    // engine goes down still lands in the test's own preferences.
    engine::ScopedTestPreferences prefs;
    engine::Engine engine;
    std::vector<float> credited;
};

// The first start's credit is one of nothing, so that the popup's rule counts it as the first.
TEST_F(SaveTimeTest, FirstLaunchStartsTheDailyTimerAndCreditsNothing) {
    StartMenu();
    // The braces make a vector with one element, 0, not an empty one: exactly one credit is
    // expected.
    EXPECT_EQ(credited, std::vector<float>{0});
    EXPECT_EQ(Preferences::GetInt("FirstAppOpening"), 1);
    EXPECT_TRUE(progression::DecodePackedTimeText(Preferences::GetString("DailyRewardTime")));
    EXPECT_EQ(CustomUserData::GetDaysNumber(), 0);
}

TEST_F(SaveTimeTest, DayTicksOnlyAfterTwentyFourHoursAndAtMostOnce) {
    struct Case {
        std::chrono::seconds sinceTick;
        int days;
        bool tickIsNow;
    };
    // A tick in the future (a clock that was wrong once) counts from now instead.
    const Case cases[] = {{23h + 59min, 0, false},
                          {24h + 1min, 1, true},
                          {72h, 1, true},
                          {-1h, 0, true},
                          {-24h * 400, 0, true}};
    for (const Case& c : cases) {
        Preferences::DeleteAll();
        // Marks the app as opened before, so the start is not taken for a first launch, which
        // starts the daily timer afresh.
        Preferences::SetInt("FirstAppOpening", 1);
        Preferences::SetInt("LEVEL_0", 3);
        // A tick clears LEVEL_0 and LEVEL_19 but leaves LEVEL_20, so these keys mark the edges of
        // the reset.
        Preferences::SetInt("LEVEL_19", 2);
        Preferences::SetInt("LEVEL_20", 1);
        StoreTime("DailyRewardTime", c.sinceTick);
        StartMenu();
        EXPECT_EQ(CustomUserData::GetDaysNumber(), c.days) << c.sinceTick.count();
        const bool ticked = c.days == 1;
        EXPECT_EQ(Preferences::GetInt("LEVEL_0"), ticked ? 0 : 3);
        EXPECT_EQ(Preferences::GetInt("LEVEL_19"), ticked ? 0 : 2);
        EXPECT_EQ(Preferences::GetInt("LEVEL_20"), 1);
        const auto tick =
            progression::DecodePackedTimeText(Preferences::GetString("DailyRewardTime"));
        ASSERT_TRUE(tick);
        const auto age = progression::Clock::now() - *tick;
        if (c.tickIsNow) {
            // Five seconds leave room for a slow run; the lower bound rejects a tick that is still
            // in the future.
            EXPECT_LT(age, 5s) << c.sinceTick.count();
            EXPECT_GE(age, -1s) << c.sinceTick.count();
        } else {
            EXPECT_GT(age, 23h) << c.sinceTick.count();
        }
    }
}

// Time that cannot be measured is credited as none.
TEST_F(SaveTimeTest, OfflineGoldIsCreditedOnlyForMeasurableTimeAway) {
    StoreTime("SystemTime", 2h);
    StartMenu();
    ASSERT_EQ(credited.size(), 1u);
    // Two hours are 7200 s; the tolerance covers the time between storing the date and starting.
    EXPECT_NEAR(credited[0], 7200, 2);

    credited.clear();
    StoreTime("SystemTime", -3h);  // the clock was set back
    StartMenu();
    Preferences::SetString("SystemTime", "garbage");
    StartMenu();
    // Both starts still call goldManager, each with 0: one for the future date, one for the
    // unreadable text.
    EXPECT_EQ(credited, (std::vector<float>{0, 0}));
}

TEST_F(SaveTimeTest, StoredDatesFarFromNowNeitherOverflowNorTick) {
    struct Case {
        const char* stored;
        bool readable;
        bool dayTicks;
    };
    // 1700 lies further back than a clock difference can reach; 1600 and 2300 lie beyond the
    // clock itself; "0" is the first tick of year 1.
    const Case cases[] = {{kYear1700, true, true},
                          {kYear2200, true, false},
                          {kYear1600, false, false},
                          {kYear2300, false, false},
                          {"0", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // Clears the previous case's day count and dates, so each case is judged alone.
        Preferences::DeleteAll();
        credited.clear();
        Preferences::SetInt("FirstAppOpening", 1);
        Preferences::SetString("SystemTime", c.stored);
        Preferences::SetString("DailyRewardTime", c.stored);
        StartMenu();
        EXPECT_EQ(CustomUserData::GetDaysNumber(), c.dayTicks ? 1 : 0);
        // Gold is owed only for a readable past; otherwise the credit is of nothing.
        ASSERT_EQ(credited.size(), 1u);
        if (c.dayTicks) {
            // A 64-bit nanosecond difference ends near 9.2e9 s, about 292 years. A credit above
            // 1e10 s therefore shows that the span was neither wrapped nor cut off at that limit.
            EXPECT_GT(credited[0], 1e10f);
        } else {
            EXPECT_EQ(credited[0], 0);
        }
        // An unreadable date restarts the daily timer now.
        if (!c.readable) {
            EXPECT_NE(Preferences::GetString("DailyRewardTime"), c.stored);
        }
    }
}

TEST_F(SaveTimeTest, LeavingTheSceneOrQuittingStoresTheTime) {
    SaveTime& saveTime = StartMenu();
    // With the key gone, a time found after quitting must have been written by the quit.
    Preferences::DeleteKey("SystemTime");
    Preferences::SetInt("NewGameInstance", 1);
    engine.Quit();
    EXPECT_EQ(Preferences::GetInt("NewGameInstance"), 0);
    EXPECT_TRUE(progression::DecodePackedTimeText(Preferences::GetString("SystemTime")));
    // Deleted again, so the last check can pass only if destroying the object stores the time by
    // itself.
    Preferences::DeleteKey("SystemTime");
    engine.Destroy(saveTime.gameObject());
    engine.Step();
    EXPECT_TRUE(progression::DecodePackedTimeText(Preferences::GetString("SystemTime")));
}

}  // namespace
