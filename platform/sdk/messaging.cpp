/*
 * Imitates a push service with plain files: a token file, a topic list and an inbox folder, kept
 * under the directory given to Open(). Without that directory Subscribe() and Poll() return at
 * once. Poll() does its work on the caller's thread: it hands out the token when registration is
 * on, then reads, parses and moves each inbox file before its message goes to the observers. The
 * flags, the observers and the set of unmovable files sit in one static state that survives
 * Close().
 */
#include "platform/sdk/messaging.h"

#include "platform/engine/file_io.h"
#include "platform/engine/file_open.h"
#include "platform/engine/log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <random>
#include <set>

namespace engine::sdk {

namespace fs = std::filesystem;

namespace {

struct MessagingState {
    std::optional<fs::path> directory;
    bool registerToken = false;
    // Set once a Poll() has tried to deliver the token, even if that failed; Open() clears it,
    // which allows another try.
    bool tokenDelivered = false;
    Event<const std::string&> tokenReceived;
    Event<const Message&> messageReceived;
    std::set<fs::path> stuck;  // inbox files handled once that could not be moved away
};

// A message is a few lines of JSON; the token and the topic list are smaller still.
constexpr std::uintmax_t kMaxMessageBytes = 64 * 1024;
constexpr std::uintmax_t kMaxTokenBytes = 1024;
constexpr std::uintmax_t kMaxTopicsBytes = 64 * 1024;

MessagingState& State() {
    static MessagingState state;
    return state;
}

// Empty when missing; a file that is not a regular one or too large is read as empty too, after
// a warning naming it.
std::string ReadText(const fs::path& file, std::uintmax_t maxBytes) {
    // symlink_status looks at the link itself, so a dangling link counts as present and goes on to
    // the read instead of passing for a missing file.
    std::error_code error;
    if (!fs::exists(fs::symlink_status(file, error))) return {};
    auto bytes = ReadFileBytes(file, maxBytes);
    if (!bytes) {
        LogWarning(bytes.error());
        return {};
    }
    return std::string(bytes.value().begin(), bytes.value().end());
}

// Replaces (or with `append` adds to) a file of ours; false after a warning naming it.
bool WriteText(const fs::path& file, std::string_view text, bool append, const char* what) {
    OpenFailure failure;
    auto opened = OpenFile(file, append ? FileAccess::Append : FileAccess::Replace, failure);
    // A failed open is wrapped in the same Result as a failed write, so the one warning below
    // covers both.
    Result<bool> written =
        opened ? WriteAll(opened->handle.get(), text) : Result<bool>(Error{failure.reason});
    if (written) return true;
    LogWarning(file.string() + ": cannot keep the " + what + " (" + written.error() + ")");
    return false;
}

std::string NewToken() {
    std::random_device random;
    std::string token;
    static constexpr char kHex[] = "0123456789abcdef";
    // 64 hex digits of 4 bits each make a 256-bit token, well under kMaxTokenBytes when it is read
    // back.
    for (int i = 0; i < 64; ++i)
        token += kHex[random() % 16];
    return token;
}

// The kept token, made and kept on first use; empty when it cannot be kept.
std::string Token(const fs::path& directory) {
    const fs::path file = directory / Messaging::kTokenFile;
    std::string token = ReadText(file, kMaxTokenBytes);
    if (!token.empty()) return token;
    token = NewToken();
    // A token that was not saved would be a different one at the next start, so it is not handed
    // out at all.
    if (!WriteText(file, token, false, "messaging token")) return {};
    std::error_code error;
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write, error);
    return token;
}

// `folder`/NAME, or NAME.2, NAME.3, ... when an older file holds that name.
fs::path FreeName(const fs::path& folder, const fs::path& name) {
    std::error_code error;
    fs::path target = folder / name;
    // A rename onto an existing file would replace it, so a taken name gets a number: with a.json
    // and a.json.2 present the result is a.json.3.
    for (int n = 2; fs::exists(fs::symlink_status(target, error)); ++n)
        target = folder / (name.string() + "." + std::to_string(n));
    return target;
}

// Moves `file` out of the inbox; the error's text when it stays (it is then never read again).
std::string MoveTo(const fs::path& file, const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    // A folder that could not be created shows up here as a failed rename, which overwrites the
    // earlier error.
    fs::rename(file, FreeName(folder, file.filename()), error);
    if (!error) return {};
    const std::string reason = error.message();
    // A file that cannot be moved is deleted instead, and that counts as leaving the inbox too.
    // remove() overwrites `error`, hence the reason saved before it. When this fails as well, the
    // file goes into `stuck` and later polls skip it.
    if (fs::remove(file, error)) return {};
    State().stuck.insert(file);
    return reason;
}

// The list is complete before Poll() moves anything, so the moves cannot disturb the iteration. A
// missing inbox gives an empty list, and the subfolders are left out. Paths are sorted as text:
// 10.json is delivered before 9.json.
std::vector<fs::path> InboxFiles(const fs::path& inbox) {
    std::vector<fs::path> files;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(inbox, error)) {
        if (entry.is_regular_file(error)) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::optional<std::string> OptionalText(const nlohmann::json& object, const char* key) {
    if (!object.contains(key)) return std::nullopt;
    // Caught in ParseMessage(): a key that is present with another type, null included, rejects
    // the whole message, while an absent key is fine.
    if (!object[key].is_string()) throw std::invalid_argument(key);
    return object[key].get<std::string>();
}

}  // namespace

std::optional<Message> ParseMessage(const std::string& text) {
    // With exceptions off, bad JSON comes back as a discarded value. Empty text is bad JSON too,
    // so a file that ReadText() gave up on ends as no message.
    const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) return std::nullopt;
    try {
        Message message;
        if (parsed.contains("notification")) {
            const nlohmann::json& notification = parsed["notification"];
            if (!notification.is_object()) return std::nullopt;
            message.notification = Notification{OptionalText(notification, "title").value_or(""),
                                                OptionalText(notification, "body").value_or("")};
        }
        message.from = OptionalText(parsed, "from").value_or("");
        message.link = OptionalText(parsed, "link");
        if (parsed.contains("data")) {
            if (!parsed["data"].is_object()) return std::nullopt;
            // The JSON object keeps its keys sorted, so the pairs come out in key order, not in
            // file order. A single value that is not text, as in {"level": 3}, rejects the
            // message.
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
    std::string topics = ReadText(file, kMaxTopicsBytes);
    // The added newlines make this a whole-line match: with only news_eu kept, news is not found
    // and gets its own line.
    if (("\n" + topics).find("\n" + topic + "\n") != std::string::npos) return;
    WriteText(file, topic + '\n', true, "topic");
}

void Messaging::Poll() {
    MessagingState& state = State();
    if (!state.directory) return;
    if (state.registerToken && !state.tokenDelivered) {
        // Set before the attempt, so a token that cannot be kept does not bring a new attempt and
        // warning at every Poll().
        state.tokenDelivered = true;
        const std::string token = Token(*state.directory);
        if (!token.empty()) state.tokenReceived.Invoke(token);
    }
    const fs::path inbox = *state.directory / kInbox;
    for (const fs::path& file : InboxFiles(inbox)) {
        if (state.stuck.count(file) != 0) continue;
        std::optional<Message> message = ParseMessage(ReadText(file, kMaxMessageBytes));
        const fs::path folder = inbox / (message ? "read" : "bad");
        // Moved before the observers run, so a crash in one of them does not bring a moved message
        // back at the next start.
        const std::string stays = MoveTo(file, folder);
        if (!message) {
            LogWarning(file.string() + ": not a message; " +
                       (stays.empty() ? "moved to " + folder.string()
                                      : "it cannot be moved (" + stays + ") and is left alone"));
            continue;
        }
        // A valid message whose file stays is still delivered below. `stuck` lives in memory only,
        // so the file is skipped for the rest of this run but read again after a restart.
        if (!stays.empty()) {
            LogWarning(file.string() + ": cannot be moved to " + folder.string() + " (" + stays +
                       "); it is not read again");
        }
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
    // Only memory is reset. The token, topics and inbox files stay on disk, so a later Open() on
    // the same directory finds the same token.
    state.directory.reset();
    state.registerToken = false;
    state.tokenDelivered = false;
    state.tokenReceived.Clear();
    state.messageReceived.Clear();
    state.stuck.clear();
}

}  // namespace engine::sdk
