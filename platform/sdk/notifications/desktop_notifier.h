#pragma once
// Shows a notice on the desktop through the freedesktop notification service on the D-Bus
// session bus (org.freedesktop.Notifications). Where there is no bus, or no service on it, a
// notice costs one log line naming it instead; nothing fails.

#include <memory>
#include <string>

namespace engine::sdk {

struct NotificationContent {
    std::string title;
    std::string body;
    bool operator==(const NotificationContent&) const = default;
};

class DesktopNotifier {
  public:
    // Connects to the bus at `busAddress` (a D-Bus address), or the session bus when empty:
    // DBUS_SESSION_BUS_ADDRESS, else $XDG_RUNTIME_DIR/bus.
    explicit DesktopNotifier(const std::string& busAddress = {});
    ~DesktopNotifier();
    DesktopNotifier(const DesktopNotifier&) = delete;
    DesktopNotifier& operator=(const DesktopNotifier&) = delete;

    // Why notices go to the log instead (no bus, no service); empty when the desktop shows them.
    const std::string& unavailableReason() const { return unavailable_; }
    // True when the desktop took the notice; false when it went to the log.
    bool Show(const NotificationContent& content);

  private:
    struct Bus;
    std::unique_ptr<Bus> bus_;
    std::string unavailable_;
};

}  // namespace engine::sdk
