#pragma once
// The key-value preference store: 32-bit integers, 32-bit floats and texts by text key, in
// "prefs.db" under the data directory. Reads come from memory; sets stay in memory until Save()
// writes every change since the last flush in one transaction, so a crash loses at most the
// unflushed changes and never tears a flush. Closing (destruction) flushes too, the way an
// orderly quit does. One thread only (the main thread).

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/instance_lock.h"
#include "platform/engine/preference_database.h"
#include "platform/engine/result.h"

namespace engine {

class PreferenceStore {
  public:
    static constexpr std::string_view kFileName = "prefs.db";
    // Held by the process that has the store open; a second one is refused.
    static constexpr std::string_view kLockSuffix = ".lock";

    // Opens the store in `dataDirectory` (which must exist). A damaged file is moved aside under
    // a timestamped name, with one error line, and a fresh store takes its place. A file that
    // merely cannot be opened now (permissions, locks, descriptors, another running game) is
    // left as it is. The error (also logged) names the file and says why it could not be opened.
    static Result<PreferenceStore> Open(const std::filesystem::path& dataDirectory);

    PreferenceStore(PreferenceStore&&) noexcept = default;
    PreferenceStore& operator=(PreferenceStore&&) = delete;
    ~PreferenceStore();

    // A missing key, or one holding another type, reads as the default.
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    void SetInt(std::string_view key, std::int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // How many times DeleteAll() emptied the store since it was opened.
    std::uint64_t Erasures() const { return erasures_; }

    // Writes every change since the last flush in one transaction. False (and one error line)
    // when the disk refused it; the changes stay pending for the next Save().
    bool Save();

    // The keys set since the store was opened that still hold a value, with that value.
    std::map<std::string, PreferenceValue> WrittenKeys() const;
    // Every key that holds a value, stored earlier or set since, with that value.
    std::map<std::string, PreferenceValue> AllKeys() const;
    // The keys changed or deleted since the last flush that succeeded, in no order.
    std::vector<std::string> UnsavedKeys() const;

    const std::filesystem::path& File() const { return file_; }

  private:
    struct TransparentStringHash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const {
            return std::hash<std::string_view>{}(text);
        }
    };
    struct Entry {
        // Empty once deleted; the entry stays until the deletion is flushed.
        std::optional<PreferenceValue> value;
        bool dirty = false;
        bool setSinceOpen = false;
    };
    using EntryMap = std::unordered_map<std::string, Entry, TransparentStringHash, std::equal_to<>>;

    PreferenceStore(std::filesystem::path file, InstanceLock lock,
                    PreferenceDatabase::Opened opened);
    void Set(std::string_view key, PreferenceValue value);
    void MarkDirty(EntryMap::value_type& entry);
    template <class T>
    const T* Find(std::string_view key) const;

    std::filesystem::path file_;
    InstanceLock lock_;  // released after the database closed
    PreferenceDatabase database_;
    EntryMap entries_;
    // Entries changed since the last flush. Map nodes never move, and entries are only erased
    // by Save() or DeleteAll(), which empty this list too.
    std::vector<EntryMap::value_type*> dirty_;
    bool eraseAllPending_ = false;
    std::uint64_t erasures_ = 0;
};

}  // namespace engine
