/*
 * Keeps a list of timed notices in memory and mirrors it to the preference store as JSON, so that
 * it survives a restart. Initialize() loads the list once, Schedule() adds to it, and DeliverDue()
 * takes out what has come due and passes it to the notifier. No timer runs here: a notice appears
 * once some call reaches DeliverDue() at or after its time.
 */
#include "platform/sdk/notifications/local_notifications.h"

#include "platform/engine/log.h"
#include "platform/engine/preferences.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace engine::sdk {

namespace {

using Clock = LocalNotifications::Clock;

// Drops the fraction of a second, so a notice read back after a restart can be due slightly
// earlier than it was in memory.
std::int64_t ToSeconds(Clock::time_point when) {
    return std::chrono::duration_cast<std::chrono::seconds>(when.time_since_epoch()).count();
}

// A stored second count beyond half the clock's reach (292 years on a nanosecond clock) is
// taken as that far: differences with the present time still fit.
Clock::time_point FromSeconds(std::int64_t seconds) {
    // On a nanosecond clock the maximum is 9223372036 s, so kReach is 4611686018 s and a stored
    // 10000000000 becomes that.
    constexpr std::int64_t kReach =
        std::chrono::duration_cast<std::chrono::seconds>(Clock::duration::max()).count() / 2;
    return Clock::time_point(std::chrono::seconds(std::clamp(seconds, -kReach, kReach)));
}

// A damaged list costs its notices and one log line, never the start.
std::vector<LocalNotifications::Scheduled> Read(const std::string& text) {
    std::vector<LocalNotifications::Scheduled> read;
    if (text.empty()) return read;
    try {
        for (const nlohmann::json& entry : nlohmann::json::parse(text)) {
            read.push_back(
                {{entry.at("title").get<std::string>(), entry.at("body").get<std::string>()},
                 FromSeconds(entry.at("due").get<std::int64_t>())});
        }
    } catch (const nlohmann::json::exception& error) {
        Log(std::string("preference \"") + LocalNotifications::kStoreKey +
            "\" is no list of notifications (" + error.what() + "); its notices are dropped");
        // Entries read before the bad one go too: the list is taken whole or not at all.
        read.clear();
    }
    return read;
}

}  // namespace

LocalNotifications::LocalNotifications(std::unique_ptr<DesktopNotifier> notifier)
    : notifier_(std::move(notifier)) {}

void LocalNotifications::Initialize(Clock::time_point now) {
    if (!initialized_) scheduled_ = Read(Preferences::GetString(kStoreKey));
    // Set before DeliverDue(), which does nothing while this is false.
    initialized_ = true;
    DeliverDue(now);
}

void LocalNotifications::Schedule(const NotificationContent& content, std::chrono::seconds delay,
                                  Clock::time_point now) {
    // Without loading first, Store() below would overwrite the saved notices with this one alone.
    if (!initialized_) Initialize(now);
    const bool waiting = std::any_of(scheduled_.begin(), scheduled_.end(),
                                     [&](const Scheduled& s) { return s.content == content; });
    if (waiting) return;
    // A negative delay counts as zero; even then the notice waits for the next DeliverDue().
    scheduled_.push_back({content, now + std::max(delay, std::chrono::seconds(0))});
    Store();
    Log("notification \"" + content.title + "\" scheduled in " + std::to_string(delay.count()) +
        " s");
}

void LocalNotifications::DeliverDue(Clock::time_point now) {
    if (!initialized_) return;
    std::vector<Scheduled> due;
    // Collects the due notices in list order while erasing them; one due exactly at `now` is
    // included.
    std::erase_if(scheduled_, [&](const Scheduled& s) {
        if (s.due > now) return false;
        due.push_back(s);
        return true;
    });
    if (due.empty()) return;
    // Forgotten before shown: a crash while showing must not show them at every start.
    Store();
    for (const Scheduled& notice : due)
        notifier_->Show(notice.content);
}

void LocalNotifications::Store() const {
    nlohmann::json list = nlohmann::json::array();
    for (const Scheduled& s : scheduled_) {
        list.push_back(
            {{"title", s.content.title}, {"body", s.content.body}, {"due", ToSeconds(s.due)}});
    }
    // The whole list is rewritten each time; an empty one is stored as [], which Read() turns back
    // into no notices.
    Preferences::SetString(kStoreKey, list.dump());
    Preferences::Save();
}

}  // namespace engine::sdk
