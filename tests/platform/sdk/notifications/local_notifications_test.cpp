// Local notifications: kept across starts, shown when due, on a desktop bus or in the log.

#include "platform/sdk/notifications/local_notifications.h"

#include "platform/engine/log.h"
#include "platform/engine/preferences.h"
#include "tests/common/scoped_test_preferences.h"
#include "tests/platform/sdk/notifications/fake_notification_bus.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

namespace {

using engine::sdk::DesktopNotifier;
using engine::sdk::LocalNotifications;
using engine::sdk::NotificationContent;
using namespace std::chrono_literals;

// Nothing exists at this path, so connecting fails whether or not the machine running the tests
// has a desktop session.
constexpr const char* kNoBus = "unix:path=/nonexistent/tidemark-test-bus";
const NotificationContent kNotice{"New skin unlocked!", "Midnight has just been unlocked!"};

// Plays one start of the program: a new object that knows only what the preferences hold. The time
// is passed in, so tests move hours ahead without sleeping.
std::unique_ptr<LocalNotifications> StartWithoutBus(LocalNotifications::Clock::time_point now) {
    auto notifications =
        std::make_unique<LocalNotifications>(std::make_unique<DesktopNotifier>(kNoBus));
    notifications->Initialize(now);
    return notifications;
}

class LocalNotificationsTest : public ::testing::Test {
  protected:
    engine::ScopedTestPreferences prefs;
    engine::LogCapture log;
    // Read once per test, so that every due time and every later start is an exact offset from the
    // same moment.
    const LocalNotifications::Clock::time_point now = LocalNotifications::Clock::now();
};

TEST_F(LocalNotificationsTest, WithoutABusANoticeIsOneLogLine) {
    DesktopNotifier notifier(kNoBus);
    EXPECT_NE(notifier.unavailableReason().find("no D-Bus session bus"), std::string::npos);
    EXPECT_FALSE(notifier.Show(kNotice));
    // Counts the lines that hold the title, because Contains alone would also pass if the notice
    // were logged twice.
    size_t lines = 0;
    for (const engine::LogLine& line : log.Lines())
        lines += line.text.find("New skin unlocked!") != std::string::npos ? 1 : 0;
    EXPECT_EQ(lines, 1u);
    EXPECT_TRUE(log.Contains("Midnight has just been unlocked!"));
}

TEST_F(LocalNotificationsTest, ANoticeDueWhileTheGameWasClosedIsShownAtTheNextStart) {
    // The object is a temporary and is gone after this statement, so the notice can reach the next
    // start only through the preferences.
    StartWithoutBus(now)->Schedule(kNotice, 3h, now);
    prefs.Reopen();  // the game closed and started again

    // Two hours in, the notice is still an hour from due, so it must be loaded and kept without
    // being shown.
    auto early = StartWithoutBus(now + 2h);
    EXPECT_EQ(early->scheduled().size(), 1u);
    EXPECT_FALSE(log.Contains("not shown on the desktop"));

    auto late = StartWithoutBus(now + 3h + 1s);
    EXPECT_TRUE(late->scheduled().empty());
    EXPECT_TRUE(log.Contains("\"New skin unlocked!\" (Midnight has just been unlocked!)"));
    // An empty list in memory is not enough: reopening the preferences shows that the removal was
    // stored too, or the start at four hours would show the notice again.
    prefs.Reopen();
    EXPECT_TRUE(StartWithoutBus(now + 4h)->scheduled().empty());  // shown once
}

TEST_F(LocalNotificationsTest, ANoticeScheduledAgainKeepsItsFirstTime) {
    auto notifications = StartWithoutBus(now);
    notifications->Schedule(kNotice, 3h, now);
    // Taken at face value this call would make the notice due at now + 4h. The same content is
    // already waiting for now + 3h, so that entry stands and no second one is added.
    notifications->Schedule(kNotice, 3h, now + 1h);
    ASSERT_EQ(notifications->scheduled().size(), 1u);
    EXPECT_EQ(notifications->scheduled()[0].due, now + 3h);
}

TEST_F(LocalNotificationsTest, ADamagedListIsDroppedWithALogLine) {
    // Broken in two ways: the title is a number and the array is never closed.
    engine::Preferences::SetString(LocalNotifications::kStoreKey, "[{\"title\": 3}");
    EXPECT_TRUE(StartWithoutBus(now)->scheduled().empty());
    EXPECT_TRUE(log.Contains("\"LocalNotifications\" is no list of notifications"));
}

TEST_F(LocalNotificationsTest, AStoredDueBeyondTheClocksReachIsHeldAtItsEdge) {
    struct Case {
        const char* due;
        bool shownNow;
    };
    // The outer values are the limits of a signed 64-bit integer. A far future due must wait and a
    // far past one is shown at once; if a conversion overflowed and wrapped, the sign could flip
    // and a notice meant for the far future would appear immediately.
    const Case cases[] = {{"9223372036854775807", false},
                          {"10000000000", false},
                          {"-10000000000", true},
                          {"-9223372036854775808", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.due);
        engine::Preferences::SetString(
            LocalNotifications::kStoreKey,
            std::string("[{\"title\": \"t\", \"body\": \"b\", \"due\": ") + c.due + "}]");
        auto notifications = StartWithoutBus(now);
        // An empty list means the notice was shown during Initialize, since a shown notice leaves
        // the schedule.
        EXPECT_EQ(notifications->scheduled().empty(), c.shownNow);
    }
}

TEST_F(LocalNotificationsTest, TheDesktopServiceGetsTheNotice) {
    FakeNotificationBus bus;
    if (!bus.running()) GTEST_SKIP() << "no dbus-daemon to run a bus with";
    // Declared after the bus, so it is destroyed first, while the bus it is connected to still
    // exists.
    DesktopNotifier notifier(bus.address());
    EXPECT_EQ(notifier.unavailableReason(), "");
    EXPECT_TRUE(notifier.Show(kNotice));
    // Comparing the whole list also proves that the service was called exactly once.
    EXPECT_EQ(bus.Received(), (std::vector<NotificationContent>{kNotice}));
}

TEST_F(LocalNotificationsTest, ABusWithoutTheServiceSaysSo) {
    // The daemon runs but nothing on it offers notifications, so the connection succeeds and the
    // reason must differ from the one given when there is no bus.
    FakeNotificationBus bus(false);
    if (!bus.running()) GTEST_SKIP() << "no dbus-daemon to run a bus with";
    DesktopNotifier notifier(bus.address());
    EXPECT_EQ(notifier.unavailableReason(), "no notification service on the session bus");
    EXPECT_FALSE(notifier.Show(kNotice));
    EXPECT_TRUE(log.Contains("no notification service"));
}

}  // namespace
