/*
 * Loads the whole database into a map while holding an instance lock, answers reads from that map
 * and writes changes back in batches. Set() and DeleteKey() alter a map entry and pass it to
 * MarkDirty(), which queues its node once, while DeleteAll() replaces the queue with a flag.
 * Save() turns flag and queue into a single Write() and clears them only after it succeeds. The
 * queue holds raw pointers into the map, so whatever erases entries must empty the queue as well.
 */
#include "platform/engine/preference_store.h"

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <ctime>
#include <vector>

#include "platform/engine/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The text is 15 characters for a four-digit year, well inside the buffer. It resolves to one
// second, so two calls can return the same stem, which MoveAside() allows for.
std::string LocalTimestamp() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// Appends to the file name itself, giving "prefs.db-wal" as SQLite names its side files; the path
// operator / would insert a separator.
fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
    return fs::path(file.string() + std::string(suffix));
}

// Renames the store file and its WAL and shared-memory files to one timestamped stem, keeping
// them a pair SQLite can still open together. A WAL left behind would be replayed into the fresh
// store, so the side files must move with it.
Result<fs::path> MoveAside(const fs::path& file) {
    const std::string stem = file.string() + ".unreadable-" + LocalTimestamp();
    fs::path aside = stem;
    std::error_code error;
    // When the stem is taken, the names tried next are stem-2, stem-3 and so on.
    for (int n = 2; fs::exists(aside, error) && n < 1000; ++n)
        aside = stem + "-" + std::to_string(n);
    for (std::string_view suffix : {"-wal", "-shm", ""}) {
        fs::path from = WithSuffix(file, suffix);
        // Side files are often absent, for instance after a clean close, so a missing one is
        // skipped and is no error.
        if (!fs::exists(from, error)) continue;
        fs::rename(from, WithSuffix(aside, suffix), error);
        if (error) return Error{"cannot move " + from.string() + " aside: " + error.message()};
    }
    return aside;
}

}  // namespace

Result<PreferenceStore> PreferenceStore::Open(const fs::path& dataDirectory) {
    const fs::path file = dataDirectory / kFileName;
    const std::string what = "preference store " + file.string();
    auto giveUp = [&](std::string message) {
        LogError(message);
        return Error{std::move(message)};
    };
    auto cannotOpen = [&](std::string reason) {
        // A missing directory also fails access(), but with ENOENT, and then the original reason
        // is kept because "read-only" would mislead.
        if (access(dataDirectory.c_str(), W_OK) != 0 && errno != ENOENT) {
            reason =
                "the data directory " + dataDirectory.string() + " is read-only (" + reason + ")";
        }
        return giveUp("cannot open " + what + ": " + reason);
    };

    // The lock comes before the database is touched, so a file in use by another process is never
    // judged damaged or moved. It stays in this local through the move and the second open, until
    // a store takes it over.
    Result<InstanceLock> lock = InstanceLock::Acquire(WithSuffix(file, kLockSuffix));
    if (!lock) return cannotOpen(lock.error());
    auto first = PreferenceDatabase::Open(file);
    if (auto* opened = std::get_if<PreferenceDatabase::Opened>(&first)) {
        return PreferenceStore(file, std::move(lock).value(), std::move(*opened));
    }
    const auto& failure = std::get<PreferenceDatabase::OpenFailure>(first);
    // Only damage justifies replacing the file. A passing failure such as a lock or a full disk
    // must not cost the player the stored values.
    if (!failure.damaged) return cannotOpen(failure.reason);

    Result<fs::path> aside = MoveAside(file);
    if (!aside) return giveUp(what + " is unreadable (" + failure.reason + "); " + aside.error());
    auto fresh = PreferenceDatabase::Open(file);
    if (auto* failed = std::get_if<PreferenceDatabase::OpenFailure>(&fresh)) {
        return giveUp(what + " is unreadable (" + failure.reason + ") and moved to " +
                      aside.value().string() + "; a fresh one failed too: " + failed->reason);
    }
    LogError(what + " is unreadable (" + failure.reason + "); moved it to " +
             aside.value().string() + " and started a fresh store");
    return PreferenceStore(file, std::move(lock).value(),
                           std::get<PreferenceDatabase::Opened>(std::move(fresh)));
}

// Fills the map directly instead of through Set(), so loaded entries are neither dirty nor marked
// as set since opening: the first Save() does not rewrite them and WrittenKeys() omits them.
PreferenceStore::PreferenceStore(fs::path file, InstanceLock lock,
                                 PreferenceDatabase::Opened opened)
    : file_(std::move(file)), lock_(std::move(lock)), database_(std::move(opened.database)) {
    entries_.reserve(opened.rows.size());
    for (auto& [key, value] : opened.rows)
        entries_[std::move(key)].value = std::move(value);
    if (opened.skippedRows > 0) {
        LogWarning("preference store " + file_.string() + ": ignored " +
                   std::to_string(opened.skippedRows) + " values of no preference type");
    }
}

PreferenceStore::~PreferenceStore() {
    // A move copies eraseAllPending_ as it stands, so without this test a moved-from store with a
    // pending erase would still try to write.
    if (database_.IsOpen()) Save();
}

template <class T>
const T* PreferenceStore::Find(std::string_view key) const {
    // The type must match exactly: a key holding the integer 3 gives GetFloat() its default, not
    // 3.0. The returned pointer refers into the map entry, so it is good only until that entry
    // changes.
    auto found = entries_.find(key);
    if (found == entries_.end() || !found->second.value) return nullptr;
    return std::get_if<T>(&*found->second.value);
}

std::int32_t PreferenceStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    const auto* value = Find<std::int32_t>(key);
    return value ? *value : defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    const auto* value = Find<float>(key);
    return value ? *value : defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto* value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

void PreferenceStore::SetInt(std::string_view key, std::int32_t value) {
    Set(key, value);
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    // The explicit copy is needed because a string_view does not convert implicitly to
    // std::string, and the store must own the text.
    Set(key, std::string(value));
}

bool PreferenceStore::HasKey(std::string_view key) const {
    auto found = entries_.find(key);
    return found != entries_.end() && found->second.value;
}

void PreferenceStore::DeleteKey(std::string_view key) {
    auto found = entries_.find(key);
    // Unknown and already deleted keys queue nothing. A key set and then deleted before a flush
    // does stay queued, and Save() sends it as an erase.
    if (found == entries_.end() || !found->second.value) return;
    found->second.value.reset();
    MarkDirty(*found);
}

void PreferenceStore::DeleteAll() {
    entries_.clear();
    // The queued pointers refer to the entries just destroyed, so they must go too. Later sets
    // queue anew: set a, DeleteAll(), set b, then Save() erases everything and puts only b.
    dirty_.clear();
    eraseAllPending_ = true;
    ++erasures_;
}

bool PreferenceStore::Save() {
    if (dirty_.empty() && !eraseAllPending_) return true;
    // Both lists borrow keys and values from the map nodes, so the map must not change before
    // Write() returns.
    std::vector<PreferencePut> puts;
    std::vector<std::string_view> erases;
    puts.reserve(dirty_.size());
    for (const EntryMap::value_type* entry : dirty_) {
        if (entry->second.value) {
            puts.push_back({entry->first, &*entry->second.value});
        } else {
            erases.push_back(entry->first);
        }
    }
    if (auto error = database_.Write(eraseAllPending_, puts, erases)) {
        LogError("cannot save preference store " + file_.string() + ": " + error->message);
        // Returning before any flag is cleared keeps the complete batch queued for the next
        // Save().
        return false;
    }
    // Flags are reset before the erasing below, since dirty_ also points at the entries about to
    // be destroyed.
    for (EntryMap::value_type* entry : dirty_)
        entry->second.dirty = false;
    // Each key is queued once, so find() always hits. The view points into the node being erased,
    // hence the lookup is finished first and the erase goes by iterator.
    for (std::string_view key : erases)
        entries_.erase(entries_.find(key));
    dirty_.clear();
    eraseAllPending_ = false;
    return true;
}

std::map<std::string, PreferenceValue> PreferenceStore::WrittenKeys() const {
    std::map<std::string, PreferenceValue> written;
    for (const auto& [key, entry] : entries_) {
        // The value test drops keys that were set and then deleted but not yet flushed.
        if (entry.setSinceOpen && entry.value) written.emplace(key, *entry.value);
    }
    return written;
}

std::map<std::string, PreferenceValue> PreferenceStore::AllKeys() const {
    std::map<std::string, PreferenceValue> all;
    for (const auto& [key, entry] : entries_) {
        if (entry.value) all.emplace(key, *entry.value);
    }
    return all;
}

std::vector<std::string> PreferenceStore::UnsavedKeys() const {
    std::vector<std::string> keys;
    keys.reserve(dirty_.size());
    for (const EntryMap::value_type* entry : dirty_)
        keys.push_back(entry->first);
    return keys;
}

void PreferenceStore::Set(std::string_view key, PreferenceValue value) {
    auto found = entries_.find(key);
    // The lookup works on the view, so a std::string key is built only for a new entry.
    if (found == entries_.end()) found = entries_.emplace(std::string(key), Entry{}).first;
    found->second.value = std::move(value);
    found->second.setSinceOpen = true;
    // Setting an equal value still counts as a change and is written again.
    MarkDirty(*found);
}

void PreferenceStore::MarkDirty(EntryMap::value_type& entry) {
    // Keeps each entry in the queue at most once. Whether it becomes a put or an erase is decided
    // in Save() by its final value.
    if (entry.second.dirty) return;
    entry.second.dirty = true;
    dirty_.push_back(&entry);
}

}  // namespace engine
