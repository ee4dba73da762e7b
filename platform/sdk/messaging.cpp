/*
 * Plays a push service out of plain files in one data directory. Poll() drives it: it first hands
 * out the registration token if that is wanted and still due, then reads the inbox in name order,
 * parses each file and raises an event for each message. Nothing arrives between polls, and
 * without Open() both Poll() and Subscribe() do nothing. Closing forgets only the directory; the
 * observers and the registration switch stay until ResetStaticState().
 */
#include "platform/sdk/messaging.h"

#include "platform/engine/log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <random>
#include <sstream>

namespace engine::sdk {

namespace fs = std::filesystem;

namespace {

struct MessagingState {
    std::optional<fs::path> directory;
    bool registerToken = false;
    // Cleared by Open(), so each opening can hand out the kept token once more.
    bool tokenDelivered = false;
    Event<const std::string&> tokenReceived;
    Event<const Message&> messageReceived;
};

MessagingState& State() {
    static MessagingState state;
    return state;
}

// A file that is missing or cannot be opened reads as empty text, so a first run needs no special
// case in the callers.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string NewToken() {
    std::random_device random;
    std::string token;
    static constexpr char kHex[] = "0123456789abcdef";
    for (int i = 0; i < 64; ++i)
        token += kHex[random() % 16];
    return token;
}

// The kept token, made and kept on first use; empty when it cannot be kept.
std::string Token(const fs::path& directory) {
    const fs::path file = directory / Messaging::kTokenFile;
    std::string token = ReadText(file);
    if (!token.empty()) return token;
    token = NewToken();
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    // The stream buffers what it is given, so a full disk may show only at the flush. A token that
    // could not be kept is not handed out, as the next run would make a different one.
    if (!(out << token) || !out.flush()) {
        LogWarning(file.string() + ": cannot keep the messaging token");
        return {};
    }
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    return token;
}

void MoveTo(const fs::path& file, const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    // A file of the same name already in the folder is replaced. If the folder could not be made,
    // the rename fails too and the file is removed instead.
    fs::rename(file, folder / file.filename(), error);
    if (error) fs::remove(file, error);  // never handle one file twice
}

std::vector<fs::path> InboxFiles(const fs::path& inbox) {
    // The list is complete before the caller moves a file, so the moves cannot disturb the
    // directory walk. A missing inbox gives an empty list, and the read and bad folders are passed
    // over as they are not regular files.
    std::vector<fs::path> files;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(inbox, error)) {
        if (entry.is_regular_file(error)) files.push_back(entry.path());
    }
    // Directory order is unspecified, so the names decide, compared as text: 10.json comes before
    // 9.json.
    std::sort(files.begin(), files.end());
    return files;
}

std::optional<std::string> OptionalText(const nlohmann::json& object, const char* key) {
    if (!object.contains(key)) return std::nullopt;
    // Absent and wrongly typed are kept apart: a missing key gives nothing, while a number or a
    // null throws, which ParseMessage() catches to reject the whole message.
    if (!object[key].is_string()) throw std::invalid_argument(key);
    return object[key].get<std::string>();
}

}  // namespace

std::optional<Message> ParseMessage(const std::string& text) {
    // The false turns parse exceptions off; broken JSON comes back as a discarded value instead.
    const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) return std::nullopt;
    try {
        Message message;
        if (parsed.contains("notification")) {
            const nlohmann::json& notification = parsed["notification"];
            if (!notification.is_object()) return std::nullopt;
            // An empty notification object still counts as one, with empty title and body; only a
            // missing key leaves the field unset.
            message.notification = Notification{OptionalText(notification, "title").value_or(""),
                                                OptionalText(notification, "body").value_or("")};
        }
        message.from = OptionalText(parsed, "from").value_or("");
        message.link = OptionalText(parsed, "link");
        if (parsed.contains("data")) {
            if (!parsed["data"].is_object()) return std::nullopt;
            // Pairs come out sorted by key, not in file order, because nlohmann::json keeps its
            // objects sorted: b then a in the file arrives as a then b.
            for (const auto& [key, value] : parsed["data"].items()) {
                if (!value.is_string()) return std::nullopt;
                message.data.emplace_back(key, value.get<std::string>());
            }
        }
        return message;
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

void Messaging::Open(const fs::path& dataDirectory) {
    State().directory = dataDirectory;
    State().tokenDelivered = false;
}

void Messaging::Close() {
    State().directory.reset();
}

void Messaging::SetTokenRegistrationOnInitEnabled(bool enabled) {
    State().registerToken = enabled;
}

void Messaging::Subscribe(const std::string& topic) {
    if (!State().directory) return;
    const fs::path file = *State().directory / kTopicsFile;
    std::string topics = ReadText(file);
    // The newlines on both sides make this a whole-line match: with "songs" kept, "song" is still
    // new. The one put in front lets the first line match too.
    if (("\n" + topics).find("\n" + topic + "\n") != std::string::npos) return;
    std::ofstream out(file, std::ios::app);
    if (!(out << topic << '\n')) LogWarning(file.string() + ": cannot keep the topic");
}

void Messaging::Poll() {
    MessagingState& state = State();
    if (!state.directory) return;
    if (state.registerToken && !state.tokenDelivered) {
        // Set before the token is made, so neither a failure to keep it nor an observer that polls
        // again leads to a second try until the next Open().
        state.tokenDelivered = true;
        const std::string token = Token(*state.directory);
        if (!token.empty()) state.tokenReceived.Invoke(token);
    }
    const fs::path inbox = *state.directory / kInbox;
    for (const fs::path& file : InboxFiles(inbox)) {
        std::optional<Message> message = ParseMessage(ReadText(file));
        if (!message) {
            LogWarning(file.string() + ": not a message; moved to " + (inbox / "bad").string());
            MoveTo(file, inbox / "bad");
            continue;
        }
        // Moved before the observers run, so one that throws or calls Poll() itself does not get
        // the same message again.
        MoveTo(file, inbox / "read");
        state.messageReceived.Invoke(*message);
    }
}

Event<const std::string&>& Messaging::TokenReceived() {
    return State().tokenReceived;
}

Event<const Message&>& Messaging::MessageReceived() {
    return State().messageReceived;
}

void Messaging::ResetStaticState() {
    MessagingState& state = State();
    state.directory.reset();
    state.registerToken = false;
    state.tokenDelivered = false;
    state.tokenReceived.Clear();
    state.messageReceived.Clear();
}

}  // namespace engine::sdk
