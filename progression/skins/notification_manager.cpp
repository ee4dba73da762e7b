/*
 * Passes the scene's start, frame and schedule calls on to one notification service held in a
 * static pointer. Because the pointer is static, the service outlives the component that uses it.
 */
#include "progression/skins/notification_manager.h"

#include <chrono>

using engine::sdk::LocalNotifications;

LocalNotifications& NotificationManager::Service() {
    if (!service) {
        service =
            std::make_unique<LocalNotifications>(std::make_unique<engine::sdk::DesktopNotifier>());
    }
    return *service;
}

void NotificationManager::UseService(std::unique_ptr<LocalNotifications> replacement) {
    // The assignment destroys the service held before, so references taken from an earlier Service
    // call end here.
    service = std::move(replacement);
}

void NotificationManager::Start() {
    Service().Initialize();
}

void NotificationManager::Update() {
    Service().DeliverDue();
}

bool NotificationManager::GetInitializedNotifications() {
    // Looks at the pointer directly, since Service would create a service just to answer the
    // question.
    return service && service->initialized();
}

engine::sdk::NotificationContent NotificationManager::NewSkinNotificationContent(
    const std::string& skinName) {
    return {"New skin unlocked!", skinName + " has just been unlocked!"};
}

void NotificationManager::ScheduleLocalNotification(const engine::sdk::NotificationContent& content,
                                                    int timeInDays) {
    using namespace std::chrono;
    // A value of 3 gives 3 hours and 50 seconds, which is 10850 s.
    const seconds delay = hours(timeInDays) + minutes(0) + seconds(50);
    Service().Schedule(content, delay);
}
