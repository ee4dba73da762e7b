#pragma once
// The push-messaging SDK stand-in. The device's registration token is made once (random) and
// kept in `messaging_token` in the data directory; topic subscriptions are kept in
// `messaging_topics`. Messages arrive as JSON files in the `inbox` folder of the data directory:
//   {"notification": {"title": "New song", "body": "..."}, "from": "tidemark",
//    "link": "https://...", "data": {"song": "orbix"}}
// (every field optional). Poll() hands each file's message to the observers and moves the file
// to inbox/read/; a file that is not such a message is moved to inbox/bad/ with one warning
// naming it. Class-wide; main thread only.

#include "platform/engine/event.h"

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine::sdk {

struct Notification {
    std::string title;
    std::string body;
};

struct Message {
    std::optional<Notification> notification;
    std::string from;
    std::optional<std::string> link;
    std::vector<std::pair<std::string, std::string>> data;
};

class Messaging {
  public:
    Messaging() = delete;
    static constexpr const char* kTokenFile = "messaging_token";
    static constexpr const char* kTopicsFile = "messaging_topics";
    static constexpr const char* kInbox = "inbox";

    static void Open(const std::filesystem::path& dataDirectory);
    static void Close();

    // When on, the token is handed to TokenReceived at the next Poll().
    static void SetTokenRegistrationOnInitEnabled(bool enabled);
    static void Subscribe(const std::string& topic);
    // Delivers the token (once) and the inbox's messages, oldest file name first.
    static void Poll();

    static Event<const std::string&>& TokenReceived();
    static Event<const Message&>& MessageReceived();

    static void ResetStaticState();
};

// A message file's text as a message, or nothing when it is not one.
std::optional<Message> ParseMessage(const std::string& text);

}  // namespace engine::sdk
