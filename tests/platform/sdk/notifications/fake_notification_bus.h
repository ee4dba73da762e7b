#pragma once
// For tests: a private D-Bus daemon (dbus-daemon --session) and, on a thread of its own, a
// notification service on it that records every Notify call and answers it.

#include "platform/sdk/notifications/desktop_notifier.h"

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class FakeNotificationBus {
  public:
    explicit FakeNotificationBus(bool withService = true);
    ~FakeNotificationBus();
    FakeNotificationBus(const FakeNotificationBus&) = delete;
    FakeNotificationBus& operator=(const FakeNotificationBus&) = delete;

    bool running() const { return !address_.empty(); }
    const std::string& address() const { return address_; }
    std::vector<engine::sdk::NotificationContent> Received() const;

  private:
    void Serve(struct DBusConnection* connection);

    std::string address_;
    int daemonPid_ = 0;
    std::atomic<bool> stop_{false};
    std::thread service_;
    mutable std::mutex mutex_;
    std::vector<engine::sdk::NotificationContent> received_;
};
