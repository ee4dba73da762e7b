#pragma once
// Local notifications: a notice scheduled after a delay is shown on the desktop when its time
// comes. Scheduled notices are kept in the preference store, so one whose time comes while the
// game is closed is shown at the next start (Initialize). Main thread only.

#include "platform/sdk/notifications/desktop_notifier.h"

#include <chrono>
#include <memory>
#include <vector>

namespace engine::sdk {

class LocalNotifications {
  public:
    using Clock = std::chrono::system_clock;
    // The store key of the scheduled notices (a JSON list).
    static constexpr const char* kStoreKey = "LocalNotifications";

    struct Scheduled {
        NotificationContent content;
        Clock::time_point due;
    };

    explicit LocalNotifications(std::unique_ptr<DesktopNotifier> notifier);

    // Reads the scheduled notices (the first time) and shows those whose time has come.
    void Initialize(Clock::time_point now = Clock::now());
    bool initialized() const { return initialized_; }

    // Shows `content` once `delay` has passed (initialising first when not yet done). A notice with
    // the same content already waiting keeps its earlier time instead, so scheduling one again
    // never stacks copies.
    void Schedule(const NotificationContent& content, std::chrono::seconds delay,
                  Clock::time_point now = Clock::now());
    // Shows the notices whose time has come and forgets them; nothing before Initialize.
    void DeliverDue(Clock::time_point now = Clock::now());

    const std::vector<Scheduled>& scheduled() const { return scheduled_; }
    DesktopNotifier& notifier() { return *notifier_; }

  private:
    void Store() const;

    std::unique_ptr<DesktopNotifier> notifier_;
    std::vector<Scheduled> scheduled_;
    bool initialized_ = false;
};

}  // namespace engine::sdk
