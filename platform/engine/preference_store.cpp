#include "platform/engine/preference_store.h"

#include <chrono>
#include <ctime>
#include <vector>

#include "platform/engine/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string LocalTimestamp() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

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
    for (int n = 2; fs::exists(aside, error) && n < 1000; ++n)
        aside = stem + "-" + std::to_string(n);
    for (std::string_view suffix : {"-wal", "-shm", ""}) {
        fs::path from = WithSuffix(file, suffix);
        if (!fs::exists(from, error)) continue;
        fs::rename(from, WithSuffix(aside, suffix), error);
        if (error) return Error{"cannot move " + from.string() + " aside: " + error.message()};
    }
    return aside;
}

}  // namespace

Result<PreferenceStore> PreferenceStore::Open(const fs::path& dataDirectory) {
    const fs::path file = dataDirectory / kFileName;
    auto first = PreferenceDatabase::Open(file);
    if (auto* opened = std::get_if<PreferenceDatabase::Opened>(&first)) {
        return PreferenceStore(file, std::move(*opened));
    }
    const auto& failure = std::get<PreferenceDatabase::OpenFailure>(first);
    auto giveUp = [&](std::string message) {
        LogError(message);
        return Error{std::move(message)};
    };
    const std::string what = "preference store " + file.string();
    if (!failure.unreadableFile) return giveUp("cannot open " + what + ": " + failure.reason);

    Result<fs::path> aside = MoveAside(file);
    if (!aside) return giveUp(what + " is unreadable (" + failure.reason + "); " + aside.error());
    auto fresh = PreferenceDatabase::Open(file);
    if (auto* failed = std::get_if<PreferenceDatabase::OpenFailure>(&fresh)) {
        return giveUp(what + " is unreadable (" + failure.reason + ") and moved to " +
                      aside.value().string() + "; a fresh one failed too: " + failed->reason);
    }
    LogError(what + " is unreadable (" + failure.reason + "); moved it to " +
             aside.value().string() + " and started a fresh store");
    return PreferenceStore(file, std::get<PreferenceDatabase::Opened>(std::move(fresh)));
}

PreferenceStore::PreferenceStore(fs::path file, PreferenceDatabase::Opened opened)
    : file_(std::move(file)),
      database_(std::move(opened.database)),
      values_(std::move(opened.values)) {
    if (opened.skippedRows > 0) {
        LogWarning("preference store " + file_.string() + ": ignored " +
                   std::to_string(opened.skippedRows) + " values of no preference type");
    }
}

PreferenceStore::~PreferenceStore() {
    if (database_.IsOpen()) Save();
}

template <class T>
const T* PreferenceStore::Find(std::string_view key) const {
    auto found = values_.find(key);
    return found == values_.end() ? nullptr : std::get_if<T>(&found->second);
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
    Set(key, std::string(value));
}

bool PreferenceStore::HasKey(std::string_view key) const {
    return values_.contains(key);
}

void PreferenceStore::DeleteKey(std::string_view key) {
    auto found = values_.find(key);
    if (found == values_.end()) return;
    values_.erase(found);
    MarkDirty(key);
}

void PreferenceStore::DeleteAll() {
    values_.clear();
    dirty_.clear();
    written_.clear();
    eraseAllPending_ = true;
}

bool PreferenceStore::Save() {
    if (dirty_.empty() && !eraseAllPending_) return true;
    std::vector<PreferenceChange> changes;
    changes.reserve(dirty_.size());
    for (const std::string& key : dirty_) {
        auto found = values_.find(key);
        changes.push_back({key, found == values_.end() ? nullptr : &found->second});
    }
    if (auto error = database_.Write(eraseAllPending_, changes)) {
        LogError("cannot save preference store " + file_.string() + ": " + error->message);
        return false;
    }
    dirty_.clear();
    eraseAllPending_ = false;
    return true;
}

std::map<std::string, PreferenceValue> PreferenceStore::WrittenKeys() const {
    std::map<std::string, PreferenceValue> written;
    for (const std::string& key : written_) {
        auto found = values_.find(key);
        if (found != values_.end()) written.emplace(key, found->second);
    }
    return written;
}

void PreferenceStore::Set(std::string_view key, PreferenceValue value) {
    auto found = values_.find(key);
    if (found != values_.end()) {
        found->second = std::move(value);
    } else {
        values_.emplace(std::string(key), std::move(value));
    }
    MarkDirty(key);
    if (!written_.contains(key)) written_.emplace(key);
}

void PreferenceStore::MarkDirty(std::string_view key) {
    if (!dirty_.contains(key)) dirty_.emplace(key);
}

}  // namespace engine
