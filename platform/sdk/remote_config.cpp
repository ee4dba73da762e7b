/*
 * Serves configuration values from a local JSON file as if they were fetched from a server.
 * FetchAsync() decides on the caller's thread whether to read the source, and the worker does the
 * reading and runs the callback. A successful fetch is only held in `fetched`; ActivateFetched()
 * must be called before the getters see it, and they fall back to the defaults for keys it lacks.
 * One mutex guards the shared values, and it is released before callbacks run.
 */
#include "platform/sdk/remote_config.h"

#include "platform/engine/file_io.h"
#include "platform/engine/log.h"
#include "platform/engine/worker.h"
#include "platform/sdk/sdk_clock.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>

namespace engine::sdk {

namespace {

constexpr int kFetchesPerWindow = 5;
constexpr double kThrottleWindowSeconds = 60;
constexpr const char* kFileScheme = "file://";
// A configuration is a handful of keys: anything larger or deeper is not one (and a deep value
// would exhaust the stack when it is written out as text).
constexpr std::uintmax_t kMaxSourceBytes = 1024 * 1024;
// The outermost object counts as a level, so 64 levels pass and 65 are refused.
constexpr int kMaxNesting = 64;

struct RemoteConfigState {
    std::mutex mutex;  // the fetch's completion writes from the worker
    std::string source;
    std::map<std::string, std::string> defaults;
    std::map<std::string, std::string> active;
    // Holds a value between a successful fetch and its activation. Being optional, it tells a
    // fetched but empty configuration from no fetch at all.
    std::optional<std::map<std::string, std::string>> fetched;
    RemoteConfig::FetchInfo info;
    RemoteConfig::Settings settings;
    // Start times of the fetches inside the throttle window, oldest first.
    std::deque<double> recentFetches;
    bool fetching = false;
    // Declared last and so destroyed first: its tasks use the mutex and the fields above.
    std::unique_ptr<Worker> worker = std::make_unique<Worker>();
};

RemoteConfigState& State() {
    static RemoteConfigState state;
    return state;
}

// The deepest nesting of arrays and objects in JSON text, strings skipped.
int Nesting(std::string_view text) {
    int depth = 0, deepest = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Steps over the escaped character, so an escaped quote does not end the string.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // Counts the new level before comparing: {"a": [1, "["]} gives 2, as the bracket
            // inside the string is skipped.
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

// Text comes without its JSON quotes, anything else as JSON text: "hi" becomes hi, 3 becomes 3 and
// true becomes true, the forms that the typed getters parse.
std::string ValueText(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    return value.dump();
}

// Whether one more fetch now goes over the window's allowance; remembers the fetch otherwise.
bool Throttled(RemoteConfigState& state, double now) {
    // The caller holds the mutex. Entries that are a full window old no longer count.
    while (!state.recentFetches.empty() &&
           now - state.recentFetches.front() >= kThrottleWindowSeconds) {
        state.recentFetches.pop_front();
    }
    // With fetches at 0, 10, 20, 30 and 40 s, one at 50 s is refused and throttledEndTime becomes
    // 60. At 60 s the first entry is dropped and a fetch is allowed again. Refused calls are not
    // remembered, so they do not prolong the wait.
    if (static_cast<int>(state.recentFetches.size()) >= kFetchesPerWindow) {
        state.info.throttledEndTime = state.recentFetches.front() + kThrottleWindowSeconds;
        return true;
    }
    state.recentFetches.push_back(now);
    return false;
}

void Fetch(const std::string& source, const std::function<void(RemoteConfig::FetchState)>& done) {
    // The file is read before the lock is taken, so getters on other threads do not wait for the
    // disk.
    RemoteValues read = ReadRemoteValues(source);
    RemoteConfigState& state = State();
    {
        std::lock_guard lock(state.mutex);
        state.fetching = false;
        if (read.error.empty()) {
            state.fetched = std::move(read.values);
            state.info.lastFetchStatus = RemoteConfig::LastFetchStatus::Success;
            state.info.fetchTime = WallSeconds();
        } else {
            // A failure leaves `fetched` and fetchTime alone, so values from an earlier fetch can
            // still be activated.
            state.info.lastFetchStatus = RemoteConfig::LastFetchStatus::Failure;
            state.info.lastFetchFailureReason = RemoteConfig::FetchFailureReason::Error;
        }
    }
    // No source is the usual case: nothing is wrong with a file then.
    if (!read.error.empty())
        Log(source.empty() ? LogLevel::Info : LogLevel::Warning, "remote config: " + read.error);
    // Called outside the lock, because the mutex is not recursive and `done` may well call
    // ActivateFetched() or Info(). Completed is passed after a failure too; the outcome is in
    // Info().
    if (done) done(RemoteConfig::FetchState::Completed);
}

// Completes a fetch at once, on the worker, with the given status.
void CompleteAs(RemoteConfig::LastFetchStatus status, RemoteConfig::FetchFailureReason reason,
                std::function<void(RemoteConfig::FetchState)> done) {
    {
        // Takes the mutex itself, so FetchAsync() must unlock before calling this or it would
        // deadlock.
        std::lock_guard lock(State().mutex);
        State().info.lastFetchStatus = status;
        State().info.lastFetchFailureReason = reason;
    }
    State().worker->Post([done = std::move(done)] {
        if (done) done(RemoteConfig::FetchState::Completed);
    });
}

}  // namespace

RemoteValues ReadRemoteValues(const std::string& pathOrUrl) {
    if (pathOrUrl.empty()) return {{}, "no source is set (--remote-config)"};
    std::string path = pathOrUrl;
    if (path.starts_with(kFileScheme)) {
        path = path.substr(std::string_view(kFileScheme).size());
    } else if (path.find("://") != std::string::npos) {
        return {{}, pathOrUrl + ": only files and file:// URLs can be fetched here"};
    }
    auto bytes = ReadFileBytes(path, kMaxSourceBytes);
    if (!bytes) return {{}, bytes.error()};
    const std::string_view text(reinterpret_cast<const char*>(bytes.value().data()),
                                bytes.value().size());
    // Checked on the raw text, before any JSON value is built or dumped.
    if (Nesting(text) > kMaxNesting) {
        return {{},
                path + ": values nested deeper than " + std::to_string(kMaxNesting) + " levels"};
    }
    const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object())
        return {{}, path + ": not a JSON object of keys and values"};
    RemoteValues values;
    for (const auto& [key, value] : parsed.items())
        values.values[key] = ValueText(value);
    return values;
}

void RemoteConfig::SetSource(std::string pathOrUrl) {
    std::lock_guard lock(State().mutex);
    State().source = std::move(pathOrUrl);
}

void RemoteConfig::SetDefaults(const std::map<std::string, std::string>& defaults) {
    std::lock_guard lock(State().mutex);
    State().defaults = defaults;
}

RemoteConfig::Settings RemoteConfig::GetSettings() {
    std::lock_guard lock(State().mutex);
    return State().settings;
}

void RemoteConfig::SetSettings(Settings settings) {
    std::lock_guard lock(State().mutex);
    State().settings = settings;
}

void RemoteConfig::FetchAsync(double cacheExpirationHours, std::function<void(FetchState)> done) {
    RemoteConfigState& state = State();
    std::unique_lock lock(state.mutex);
    const double now = WallSeconds();
    // The order of these checks matters: a call that finds a fetch running or fresh values returns
    // before Throttled() and so uses up none of the allowance.
    if (state.fetching) {
        lock.unlock();
        CompleteAs(LastFetchStatus::Pending, FetchFailureReason::Invalid, std::move(done));
        return;
    }
    // Fresh means fetched, not yet activated and younger than the limit. With 12 hours the limit
    // is 43200 s: values 43199 s old are kept, values 43200 s old are fetched again.
    const bool fresh = state.info.fetchTime > 0 && state.fetched &&
                       now - state.info.fetchTime < cacheExpirationHours * 3600;
    if (fresh) {
        lock.unlock();
        CompleteAs(LastFetchStatus::Success, FetchFailureReason::Invalid, std::move(done));
        return;
    }
    if (Throttled(state, now)) {
        lock.unlock();
        CompleteAs(LastFetchStatus::Failure, FetchFailureReason::Throttled, std::move(done));
        return;
    }
    state.fetching = true;
    // The source is copied into the task, so a later SetSource() affects the next fetch, not this
    // one.
    state.worker->Post([source = state.source, done = std::move(done)] { Fetch(source, done); });
}

bool RemoteConfig::ActivateFetched() {
    std::lock_guard lock(State().mutex);
    if (!State().fetched) return false;
    // Replaces the whole active set: a key missing from the new one falls back to its default, not
    // to its earlier active value. A moved-from optional still holds a value, hence the reset
    // after it.
    State().active = std::move(*State().fetched);
    State().fetched.reset();
    return true;
}

RemoteConfig::FetchInfo RemoteConfig::Info() {
    std::lock_guard lock(State().mutex);
    return State().info;
}

std::string RemoteConfig::GetString(const std::string& key) {
    std::lock_guard lock(State().mutex);
    if (auto found = State().active.find(key); found != State().active.end()) return found->second;
    if (auto found = State().defaults.find(key); found != State().defaults.end())
        return found->second;
    return {};
}

std::int64_t RemoteConfig::GetLong(const std::string& key) {
    try {
        // Reads a leading number and ignores the rest, so "3.7" gives 3. Text without one, an
        // unknown key or a number out of range throws and gives 0.
        return std::stoll(GetString(key));
    } catch (const std::exception&) {
        return 0;
    }
}

double RemoteConfig::GetDouble(const std::string& key) {
    try {
        return std::stod(GetString(key));
    } catch (const std::exception&) {
        return 0;
    }
}

bool RemoteConfig::GetBool(const std::string& key) {
    const std::string text = GetString(key);
    // The match is exact: "True" and "yes" are false, as is an unknown key.
    return text == "true" || text == "1";
}

std::vector<std::string> RemoteConfig::Keys() {
    std::lock_guard lock(State().mutex);
    // Merging into a map lists a key found in both sets once and returns the keys sorted.
    std::map<std::string, std::string> all = State().defaults;
    for (const auto& [key, value] : State().active)
        all[key] = value;
    std::vector<std::string> keys;
    keys.reserve(all.size());
    for (const auto& entry : all)
        keys.push_back(entry.first);
    return keys;
}

void RemoteConfig::WaitForFetches() {
    State().worker->WaitUntilIdle();
}

void RemoteConfig::ResetStaticState() {
    // Must come before the lock: a running fetch needs the mutex to finish, so waiting while
    // holding it would deadlock. It also keeps a late fetch from writing into the cleared state.
    WaitForFetches();
    std::lock_guard lock(State().mutex);
    RemoteConfigState& state = State();
    state.source.clear();
    state.defaults.clear();
    state.active.clear();
    state.fetched.reset();
    state.info = {};
    state.settings = {};
    state.recentFetches.clear();
    state.fetching = false;
}

}  // namespace engine::sdk
