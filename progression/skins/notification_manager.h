#pragma once
// The scene's way to the platform's local notifications: the new-skin notice, scheduled after
// a delay. The service itself lives for the process; this component initialises it at start
// (showing notices whose time came while the game was closed) and shows due ones while alive.

#include "core/registry/singleton.h"
#include "platform/sdk/notifications/local_notifications.h"

#include <memory>
#include <string>

class NotificationManager : public Singleton<NotificationManager> {
  public:
    void Start() override;
    void Update() override;

    static bool GetInitializedNotifications();
    static engine::sdk::NotificationContent NewSkinNotificationContent(const std::string& skinName);
    // The delay is `timeInDays` hours, 0 minutes and 50 seconds: the cheapest daily skin's
    // days read as hours, so a claimable skin is recalled the same day, not days later.
    void ScheduleLocalNotification(const engine::sdk::NotificationContent& content, int timeInDays);

    // The process's service, made on first use for the session bus.
    static engine::sdk::LocalNotifications& Service();
    // Tests: a service of their own (a bus of their own), or none to make a fresh one.
    static void UseService(std::unique_ptr<engine::sdk::LocalNotifications> service);

  private:
    static inline std::unique_ptr<engine::sdk::LocalNotifications> service;
};
