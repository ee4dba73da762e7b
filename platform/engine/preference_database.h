#pragma once
// The SQLite file behind the preference store: one table from text key to a 32-bit integer,
// a 32-bit float or a text, kept in WAL mode so that a process killed mid-write leaves either
// the previous or the new committed state, never a torn one.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/engine/result.h"
#include "platform/engine/sqlite_handles.h"

namespace engine {

using PreferenceValue = std::variant<std::int32_t, float, std::string>;

// One key to write in a flush.
struct PreferencePut {
    std::string_view key;
    const PreferenceValue* value;
};

class PreferenceDatabase {
  public:
    struct Opened;
    struct OpenFailure {
        std::string reason;
        // The file exists and holds no intact preference store (not a database, corrupt, a
        // foreign table). Any other failure (permissions, locks, descriptors, a full disk) says
        // nothing about the file's content, and the file is left as it was.
        bool damaged;
    };

    // Opens or creates `file`, checks it and reads every value. A file this call created is
    // removed again when the open fails.
    static std::variant<Opened, OpenFailure> Open(const std::filesystem::path& file);

    PreferenceDatabase(PreferenceDatabase&&) noexcept = default;
    PreferenceDatabase& operator=(PreferenceDatabase&&) noexcept = default;

    bool IsOpen() const { return db_ != nullptr; }

    // In one transaction: deletes everything when `eraseAll`, then writes `puts` and deletes
    // `erases` (no key in both). On failure nothing is applied and SQLite's error is returned.
    std::optional<Error> Write(bool eraseAll, std::span<const PreferencePut> puts,
                               std::span<const std::string_view> erases);

  private:
    explicit PreferenceDatabase(SqliteDatabase db) : db_(std::move(db)) {}
    static std::variant<Opened, OpenFailure> OpenFile(const std::filesystem::path& file,
                                                      bool existed);
    bool PrepareWrites();
    bool Prepare(SqliteStatement& statement, const char* sql);
    bool Step(const SqliteStatement& statement);
    bool PutAll(std::span<const PreferencePut> puts);
    bool Erase(std::string_view key);

    SqliteDatabase db_;
    SqliteStatement begin_;
    SqliteStatement commit_;
    SqliteStatement rollback_;
    SqliteStatement put_;
    SqliteStatement putBatch_;
    SqliteStatement erase_;
    SqliteStatement eraseAll_;
};

struct PreferenceDatabase::Opened {
    PreferenceDatabase database;
    std::vector<std::pair<std::string, PreferenceValue>> rows;
    // Rows whose value no preference type can hold (a blob, an integer beyond 32 bits).
    size_t skippedRows;
};

}  // namespace engine
