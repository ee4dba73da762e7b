/*
 * Sends notices to the freedesktop notification service with blocking libdbus calls over a private
 * connection. The constructor picks an address, connects, registers and checks that the service
 * runs or can be started; the first step to fail leaves its reason in unavailable_. Show reads
 * that reason: when it is empty it builds a Notify message and waits for the reply, otherwise it
 * only logs the notice. The reason is set in the constructor alone, so a Show that fails later
 * does not stop the next one from trying again.
 */
#include "platform/sdk/notifications/desktop_notifier.h"

#include "platform/engine/log.h"

#include <dbus/dbus.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>

namespace engine::sdk {

namespace {

constexpr const char* kService = "org.freedesktop.Notifications";
constexpr const char* kPath = "/org/freedesktop/Notifications";
constexpr const char* kAppName = "Tidemark";
// Passed to the ListActivatableNames and Notify calls, which block their caller; a service that
// hangs costs each of them about two seconds.
constexpr int kReplyTimeoutMs = 2000;

// The session bus as the environment names it, else the user's bus socket when there is one.
// Never the bus library's autolaunch: a game must not start a bus daemon of its own.
std::string SessionBusAddress() {
    if (const char* named = std::getenv("DBUS_SESSION_BUS_ADDRESS"); named && *named) return named;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
        const std::filesystem::path socket = std::filesystem::path(runtime) / "bus";
        std::error_code ignored;
        // The error_code overload reports trouble without throwing, so a folder that cannot be
        // looked into counts as having no socket. With XDG_RUNTIME_DIR=/run/user/1000 the address
        // is unix:path=/run/user/1000/bus.
        if (std::filesystem::exists(socket, ignored)) return "unix:path=" + socket.string();
    }
    return {};
}

// A D-Bus error that frees itself.
struct Error {
    DBusError error;
    Error() { dbus_error_init(&error); }
    ~Error() { dbus_error_free(&error); }
    // A copy would share the message pointer and free it twice.
    Error(const Error&) = delete;
    Error& operator=(const Error&) = delete;
    bool set() const { return dbus_error_is_set(&error); }
    std::string text() const { return set() ? error.message : "unknown error"; }
};

DBusConnection* Connect(const std::string& address, Error& error) {
    DBusConnection* connection = dbus_connection_open_private(address.c_str(), &error.error);
    // The bus accepts no other call until the connection has registered. A private connection
    // belongs to its opener and must be closed before the last reference is dropped.
    if (connection != nullptr && !dbus_bus_register(connection, &error.error)) {
        dbus_connection_close(connection);
        dbus_connection_unref(connection);
        return nullptr;
    }
    return connection;
}

// Running, or started by the bus on the first call.
bool ServiceKnown(DBusConnection* connection, Error& error) {
    if (dbus_bus_name_has_owner(connection, kService, &error.error)) return true;
    // An unset error here means that the bus answered no, so the activatable names are worth
    // asking for; a set error is left for the constructor to report.
    if (error.set()) return false;
    DBusMessage* call =
        dbus_message_new_method_call("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                     "org.freedesktop.DBus", "ListActivatableNames");
    if (call == nullptr) return false;
    DBusMessage* reply =
        dbus_connection_send_with_reply_and_block(connection, call, kReplyTimeoutMs, &error.error);
    dbus_message_unref(call);
    if (reply == nullptr) return false;
    bool found = false;
    DBusMessageIter args, names;
    if (dbus_message_iter_init(reply, &args) &&
        dbus_message_iter_get_arg_type(&args) == DBUS_TYPE_ARRAY) {
        dbus_message_iter_recurse(&args, &names);
        for (; dbus_message_iter_get_arg_type(&names) == DBUS_TYPE_STRING;
             dbus_message_iter_next(&names)) {
            // The pointer leads into the reply's memory, so the name must be compared before the
            // reply is released.
            const char* name = nullptr;
            dbus_message_iter_get_basic(&names, &name);
            found = found || std::string(name) == kService;
        }
    }
    dbus_message_unref(reply);
    return found;
}

// Notify(app_name, replaces_id, app_icon, summary, body, actions, hints, expire_timeout).
DBusMessage* NotifyCall(const NotificationContent& content) {
    DBusMessage* call = dbus_message_new_method_call(kService, kPath, kService, "Notify");
    if (call == nullptr) return nullptr;
    const char* app = kAppName;
    const char* icon = "";
    const char* summary = content.title.c_str();
    const char* body = content.body.c_str();
    const dbus_uint32_t replaces = 0;
    const dbus_int32_t expire = -1;  // the server's default
    DBusMessageIter args, actions, hints;
    dbus_message_iter_init_append(call, &args);
    // libdbus takes the address of each value and copies what it points to, so the locals and the
    // content need to live only until the append returns.
    bool ok = dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &app) &&
              dbus_message_iter_append_basic(&args, DBUS_TYPE_UINT32, &replaces) &&
              dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &icon) &&
              dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &summary) &&
              dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &body);
    // Both containers stay empty but must be written, or the message would no longer match
    // Notify's eight arguments.
    ok = ok && dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "s", &actions) &&
         dbus_message_iter_close_container(&args, &actions);
    ok = ok && dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "{sv}", &hints) &&
         dbus_message_iter_close_container(&args, &hints);
    ok = ok && dbus_message_iter_append_basic(&args, DBUS_TYPE_INT32, &expire);
    if (!ok) {
        dbus_message_unref(call);
        return nullptr;
    }
    return call;
}

}  // namespace

// Owns the connection, if one was made; defined here so that the header needs no D-Bus types.
struct DesktopNotifier::Bus {
    DBusConnection* connection = nullptr;
    ~Bus() {
        if (connection == nullptr) return;
        dbus_connection_close(connection);
        dbus_connection_unref(connection);
    }
};

DesktopNotifier::DesktopNotifier(const std::string& busAddress) : bus_(std::make_unique<Bus>()) {
    const std::string address = busAddress.empty() ? SessionBusAddress() : busAddress;
    if (address.empty()) {
        unavailable_ = "no D-Bus session bus (DBUS_SESSION_BUS_ADDRESS is unset)";
        return;
    }
    Error error;
    bus_->connection = Connect(address, error);
    if (bus_->connection == nullptr) {
        unavailable_ = "no D-Bus session bus (" + error.text() + ")";
        return;
    }
    // With this flag on, libdbus ends the whole process when the bus disconnects; losing the bus
    // must cost only notices.
    dbus_connection_set_exit_on_disconnect(bus_->connection, false);
    if (!ServiceKnown(bus_->connection, error)) {
        unavailable_ = error.set()
                           ? "the notification service did not answer (" + error.text() + ")"
                           : std::string("no notification service on the session bus");
    }
}

// Defaulted here, where Bus is complete, because unique_ptr needs the full type to delete it.
DesktopNotifier::~DesktopNotifier() = default;

bool DesktopNotifier::Show(const NotificationContent& content) {
    std::string failure = unavailable_;
    if (failure.empty()) {
        DBusMessage* call = NotifyCall(content);
        Error error;
        DBusMessage* reply = call == nullptr
                                 ? nullptr
                                 : dbus_connection_send_with_reply_and_block(
                                       bus_->connection, call, kReplyTimeoutMs, &error.error);
        if (call != nullptr) dbus_message_unref(call);
        // An error reply comes back as null with the error set, so a non-null reply means that the
        // service accepted the notice.
        if (reply != nullptr) {
            dbus_message_unref(reply);
            Log("notification shown: " + content.title);
            return true;
        }
        failure = "the notification service refused it (" + error.text() + ")";
    }
    Log("notification \"" + content.title + "\" (" + content.body +
        ") not shown on the desktop: " + failure);
    return false;
}

}  // namespace engine::sdk
