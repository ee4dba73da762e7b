/*
 * Checks a schedule parsed from comma-separated seconds, which hands out each moment once its time
 * has passed.
 */
#include "app/window/screenshot_schedule.h"

#include <gtest/gtest.h>

namespace tidemark {
namespace {

TEST(ScreenshotSchedule, MomentsComeOutOnceEachInTimeOrderNamedAsTyped) {
    auto schedule = ScreenshotSchedule::Parse("18,2.5,5");
    ASSERT_TRUE(schedule.ok());
    EXPECT_TRUE(schedule.value().TakeDue(2.4).empty());
    // Both 2.5 and 5 are due by 6 and come out together, earliest first, while 18 stays for a
    // later call although it was typed first.
    auto due = schedule.value().TakeDue(6);
    ASSERT_EQ(due.size(), 2u);
    EXPECT_EQ(due[0].name, "2.5.png");
    EXPECT_EQ(due[1].name, "5.png");
    EXPECT_TRUE(schedule.value().TakeDue(6).empty());
    EXPECT_EQ(schedule.value().TakeDue(100).at(0).name, "18.png");
    EXPECT_TRUE(schedule.value().empty());
}

TEST(ScreenshotSchedule, AnEmptyListTakesNothing) {
    auto schedule = ScreenshotSchedule::Parse("");
    ASSERT_TRUE(schedule.ok());
    EXPECT_TRUE(schedule.value().empty());
    EXPECT_TRUE(schedule.value().TakeDue(1e9).empty());
}

TEST(ScreenshotSchedule, RejectsEntriesThatAreNotSecondsNamingTheEntry) {
    // One bad entry rejects the whole list, even after a good one. The path matters because the
    // typed text becomes the file name.
    for (const char* list : {"5,,18", "five", "5s", "-1", "nan", "inf", "1,../x"}) {
        auto schedule = ScreenshotSchedule::Parse(list);
        ASSERT_FALSE(schedule.ok()) << list;
        EXPECT_NE(schedule.error().find("--screenshot-at"), std::string::npos) << list;
    }
}

}  // namespace
}  // namespace tidemark
