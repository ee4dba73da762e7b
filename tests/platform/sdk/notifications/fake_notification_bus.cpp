#include "tests/platform/sdk/notifications/fake_notification_bus.h"

#include <dbus/dbus.h>

#include <sys/wait.h>
#include <csignal>
#include <cstdio>

namespace {

// "ADDRESS\nPID\n" from the daemon, which forks into the background.
bool StartDaemon(std::string& address, int& pid) {
    // The daemon forks, so the launching process ends and pclose returns while the bus lives on.
    // Its two lines arrive in the order they are read below.
    FILE* out =
        popen("dbus-daemon --session --fork --print-address=1 --print-pid=1 2>/dev/null", "r");
    if (out == nullptr) return false;
    char line[512];
    if (std::fgets(line, sizeof line, out) != nullptr) address = line;
    if (std::fgets(line, sizeof line, out) != nullptr) pid = std::atoi(line);
    pclose(out);
    while (!address.empty() && (address.back() == '\n' || address.back() == '\r'))
        address.pop_back();
    // atoi gives 0 for text that is not a number, so this check also rejects a garbled pid.
    return !address.empty() && pid > 0;
}

}  // namespace

FakeNotificationBus::FakeNotificationBus(bool withService) {
    if (!StartDaemon(address_, daemonPid_)) {
        address_.clear();
        return;
    }
    if (!withService) return;
    DBusError error;
    dbus_error_init(&error);
    // A private connection is not shared with other libdbus users in the process, so Serve may
    // close it. It must be registered with the bus before it can ask for a name.
    DBusConnection* connection = dbus_connection_open_private(address_.c_str(), &error);
    if (connection == nullptr || !dbus_bus_register(connection, &error) ||
        dbus_bus_request_name(connection, "org.freedesktop.Notifications",
                              DBUS_NAME_FLAG_DO_NOT_QUEUE,
                              &error) != DBUS_REQUEST_NAME_REPLY_PRIMARY_OWNER) {
        dbus_error_free(&error);
        address_.clear();
        return;
    }
    service_ = std::thread([this, connection] { Serve(connection); });
}

FakeNotificationBus::~FakeNotificationBus() {
    stop_ = true;
    // Joined before the daemon is killed, so Serve leaves its loop and closes the connection while
    // the bus is still up.
    if (service_.joinable()) service_.join();
    if (daemonPid_ > 0) kill(daemonPid_, SIGTERM);
}

// Returns a copy made under the lock, since the service thread may be adding to the list
// meanwhile.
std::vector<engine::sdk::NotificationContent> FakeNotificationBus::Received() const {
    std::lock_guard guard(mutex_);
    return received_;
}

void FakeNotificationBus::Serve(DBusConnection* connection) {
    // Waits at most 50 ms for traffic, which bounds how long the destructor waits for stop_ to be
    // noticed.
    while (!stop_ && dbus_connection_read_write(connection, 50)) {
        DBusMessage* message = nullptr;
        // One read can bring in several messages, so the queue is emptied before waiting again.
        while ((message = dbus_connection_pop_message(connection)) != nullptr) {
            if (dbus_message_is_method_call(message, "org.freedesktop.Notifications", "Notify")) {
                const char *app, *icon, *summary, *body;
                dbus_uint32_t replaces;
                DBusError error;
                dbus_error_init(&error);
                // Reads just the leading arguments and ignores any after the body. The strings
                // belong to the message and are valid only until it is released below.
                if (dbus_message_get_args(message, &error, DBUS_TYPE_STRING, &app, DBUS_TYPE_UINT32,
                                          &replaces, DBUS_TYPE_STRING, &icon, DBUS_TYPE_STRING,
                                          &summary, DBUS_TYPE_STRING, &body, DBUS_TYPE_INVALID)) {
                    std::lock_guard guard(mutex_);
                    received_.push_back({summary, body});
                }
                dbus_error_free(&error);
                // The reply goes out even if the arguments did not parse, so a waiting caller is
                // not left to time out.
                DBusMessage* reply = dbus_message_new_method_return(message);
                const dbus_uint32_t id = 1;
                dbus_message_append_args(reply, DBUS_TYPE_UINT32, &id, DBUS_TYPE_INVALID);
                dbus_connection_send(connection, reply, nullptr);
                dbus_message_unref(reply);
            }
            dbus_message_unref(message);
        }
    }
    // libdbus requires a private connection to be closed before its last reference is dropped.
    dbus_connection_close(connection);
    dbus_connection_unref(connection);
}
