#include "platform/engine/preference_database.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cassert>
#include <cerrno>
#include <limits>

#include "platform/engine/log.h"
#include "platform/engine/system_error_text.h"

namespace engine {
namespace {

// FULL: the WAL is fsynced at every commit, so a flush that returned survives a power cut or a
// kernel crash too. NORMAL would survive only the process dying (the WAL write reaches the page
// cache, not the disk). The fsync costs about 1 ms per Save(), and the game saves at menu
// moments and at quit, never during a run.
constexpr const char* kSynchronous = "PRAGMA synchronous = FULL";
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";

// Another process holds the write lock only while it flushes (milliseconds).
constexpr int kBusyTimeoutMs = 500;

// Rows per INSERT: one statement step per row costs as much as the B-tree work itself.
constexpr size_t kBatchRows = 64;

std::string BatchInsertSql(size_t rows) {
    std::string sql = "INSERT OR REPLACE INTO prefs (key, value) VALUES (?, ?)";
    for (size_t row = 1; row < rows; ++row)
        sql += ", (?, ?)";
    return sql;
}

void BindPut(sqlite3_stmt* statement, int keyParameter, const PreferencePut& put) {
    sqlite3_bind_text(statement, keyParameter, put.key.data(), static_cast<int>(put.key.size()),
                      SQLITE_STATIC);
    const int valueParameter = keyParameter + 1;
    if (const auto* number = std::get_if<std::int32_t>(put.value)) {
        sqlite3_bind_int(statement, valueParameter, *number);
    } else if (const auto* real = std::get_if<float>(put.value)) {
        sqlite3_bind_double(statement, valueParameter, *real);
    } else {
        const std::string& text = std::get<std::string>(*put.value);
        sqlite3_bind_text(statement, valueParameter, text.data(), static_cast<int>(text.size()),
                          SQLITE_STATIC);
    }
}

// Codes that say the file's content is no usable database. Every other code is about the moment
// or the surroundings (permissions, locks, descriptors, memory, disk space), not the file.
bool IsDamage(int code) {
    switch (code & 0xff) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_FORMAT:
            return true;
        default:
            return false;
    }
}

// Codes whose cause the operating system knows better than SQLite's generic text.
bool HasSystemCause(int code) {
    switch (code & 0xff) {
        case SQLITE_CANTOPEN:
        case SQLITE_IOERR:
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_FULL:
            return true;
        default:
            return false;
    }
}

struct StepError {
    std::string reason;
    bool damaged;
};

// Damage is told by the step that found it; anything else by its cause alone.
StepError Failure(sqlite3* db, std::string_view step) {
    const int code = sqlite3_errcode(db);
    if (IsDamage(code)) return {std::string(step) + ": " + sqlite3_errmsg(db), true};
    if ((code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED) {
        return {"another program holds it locked", false};
    }
    const int system = sqlite3_system_errno(db);
    if (HasSystemCause(code) && system != 0) return {SystemErrorText(system), false};
    return {sqlite3_errmsg(db), false};
}

// SQLite quietly opens a file it may not write read-only; every later save would fail.
StepError ReadOnlyFailure(const std::filesystem::path& file) {
    if (access(file.c_str(), W_OK) != 0) return {SystemErrorText(errno), false};
    return {"opened read-only", false};
}

// Reads one row into `rows`; false when its value fits no preference type.
bool ReadRow(sqlite3_stmt* select, std::vector<std::pair<std::string, PreferenceValue>>& rows) {
    auto text = [&](int column) {
        return std::string(reinterpret_cast<const char*>(sqlite3_column_text(select, column)),
                           static_cast<size_t>(sqlite3_column_bytes(select, column)));
    };
    std::string key = text(0);
    switch (sqlite3_column_type(select, 1)) {
        case SQLITE_INTEGER: {
            sqlite3_int64 number = sqlite3_column_int64(select, 1);
            if (number < std::numeric_limits<std::int32_t>::min() ||
                number > std::numeric_limits<std::int32_t>::max()) {
                return false;
            }
            rows.emplace_back(std::move(key), static_cast<std::int32_t>(number));
            return true;
        }
        case SQLITE_FLOAT:
            rows.emplace_back(std::move(key), static_cast<float>(sqlite3_column_double(select, 1)));
            return true;
        case SQLITE_NULL:
            // SQLite stores a NaN as NULL, and only a float can be NaN.
            rows.emplace_back(std::move(key), std::numeric_limits<float>::quiet_NaN());
            return true;
        case SQLITE_TEXT:
            rows.emplace_back(std::move(key), text(1));
            return true;
        default:
            return false;
    }
}

std::optional<StepError> QuickCheck(sqlite3* db) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &raw, nullptr) != SQLITE_OK) {
        return Failure(db, "integrity check");
    }
    SqliteStatement check(raw);
    if (sqlite3_step(raw) != SQLITE_ROW) return Failure(db, "integrity check");
    std::string verdict(reinterpret_cast<const char*>(sqlite3_column_text(raw, 0)));
    if (verdict != "ok") return StepError{"integrity check: " + verdict, true};
    return std::nullopt;
}

std::optional<StepError> UseWal(sqlite3* db, const std::filesystem::path& file) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA journal_mode = WAL", -1, &raw, nullptr) != SQLITE_OK) {
        return Failure(db, "journal mode");
    }
    SqliteStatement pragma(raw);
    if (sqlite3_step(raw) != SQLITE_ROW) return Failure(db, "journal mode");
    std::string mode(reinterpret_cast<const char*>(sqlite3_column_text(raw, 0)));
    if (mode != "wal") {
        // Still transactional (rollback journal), just slower; say so once.
        LogWarning("preference store " + file.string() + " runs in journal mode " + mode +
                   ": this file system refuses WAL");
    }
    return std::nullopt;
}

}  // namespace

std::variant<PreferenceDatabase::Opened, PreferenceDatabase::OpenFailure> PreferenceDatabase::Open(
    const std::filesystem::path& file) {
    std::error_code error;
    // When in doubt the file existed: only a file this call created may be removed.
    const bool existed = std::filesystem::exists(file, error) || error;
    auto opened = OpenFile(file, existed);
    if (!existed && std::holds_alternative<OpenFailure>(opened)) {
        for (std::string_view suffix : {"", "-journal", "-wal", "-shm"})
            std::filesystem::remove(file.string() + std::string(suffix), error);
    }
    return opened;
}

std::variant<PreferenceDatabase::Opened, PreferenceDatabase::OpenFailure>
PreferenceDatabase::OpenFile(const std::filesystem::path& file, bool existed) {
    auto fail = [existed](StepError error) {
        return OpenFailure{std::move(error.reason), existed && error.damaged};
    };

    sqlite3* raw = nullptr;
    int code =
        sqlite3_open_v2(file.c_str(), &raw,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    PreferenceDatabase database{SqliteDatabase(raw)};
    if (code != SQLITE_OK) return fail(Failure(raw, "open"));
    if (sqlite3_db_readonly(raw, "main") == 1) return fail(ReadOnlyFailure(file));
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);
    // Until the file passes its checks, closing must not checkpoint the WAL into it nor delete
    // the WAL: a rejected store is moved aside as it was found.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    // Checks first: a rejected file must be left as found, and switching to WAL rewrites the
    // header of a file in another journal mode.
    if (auto error = QuickCheck(raw)) return fail(*error);
    SqliteStatement select;
    if (sqlite3_exec(raw, kCreateTable, nullptr, nullptr, nullptr) != SQLITE_OK) {
        return fail(Failure(raw, "table"));
    }
    if (!database.Prepare(select, "SELECT key, value FROM prefs")) {
        // A table of that name without these columns: somebody else's file.
        if ((sqlite3_errcode(raw) & 0xff) == SQLITE_ERROR) {
            return fail({std::string("table: ") + sqlite3_errmsg(raw), true});
        }
        return fail(Failure(raw, "table"));
    }
    if (auto error = UseWal(raw, file)) return fail(*error);
    if (sqlite3_exec(raw, kSynchronous, nullptr, nullptr, nullptr) != SQLITE_OK ||
        !database.PrepareWrites()) {
        return fail(Failure(raw, "set up"));
    }

    Opened opened{std::move(database), {}, 0};
    while ((code = sqlite3_step(select.get())) == SQLITE_ROW) {
        if (!ReadRow(select.get(), opened.rows)) ++opened.skippedRows;
    }
    if (code != SQLITE_DONE) return fail(Failure(raw, "read"));
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return opened;
}

bool PreferenceDatabase::PrepareWrites() {
    return Prepare(begin_, "BEGIN IMMEDIATE") && Prepare(commit_, "COMMIT") &&
           Prepare(rollback_, "ROLLBACK") && Prepare(put_, BatchInsertSql(1).c_str()) &&
           Prepare(putBatch_, BatchInsertSql(kBatchRows).c_str()) &&
           Prepare(erase_, "DELETE FROM prefs WHERE key = ?") &&
           Prepare(eraseAll_, "DELETE FROM prefs");
}

std::optional<Error> PreferenceDatabase::Write(bool eraseAll, std::span<const PreferencePut> puts,
                                               std::span<const std::string_view> erases) {
    assert(IsOpen() && "PreferenceDatabase::Write on a moved-from database");
    if (!Step(begin_)) return Error{sqlite3_errmsg(db_.get())};
    bool ok = (!eraseAll || Step(eraseAll_)) && PutAll(puts);
    for (size_t i = 0; ok && i < erases.size(); ++i)
        ok = Erase(erases[i]);
    if (ok && Step(commit_)) return std::nullopt;
    Error error{sqlite3_errmsg(db_.get())};
    // Some errors end the transaction on their own; then there is nothing to roll back.
    if (!sqlite3_get_autocommit(db_.get())) Step(rollback_);
    return error;
}

bool PreferenceDatabase::Prepare(SqliteStatement& statement, const char* sql) {
    sqlite3_stmt* raw = nullptr;
    int code = sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    statement.reset(raw);
    return code == SQLITE_OK;
}

bool PreferenceDatabase::Step(const SqliteStatement& statement) {
    int code = sqlite3_step(statement.get());
    sqlite3_reset(statement.get());
    return code == SQLITE_DONE;
}

bool PreferenceDatabase::PutAll(std::span<const PreferencePut> puts) {
    size_t next = 0;
    for (; next + kBatchRows <= puts.size(); next += kBatchRows) {
        for (size_t row = 0; row < kBatchRows; ++row) {
            BindPut(putBatch_.get(), static_cast<int>(2 * row + 1), puts[next + row]);
        }
        if (!Step(putBatch_)) return false;
    }
    for (; next < puts.size(); ++next) {
        BindPut(put_.get(), 1, puts[next]);
        if (!Step(put_)) return false;
    }
    return true;
}

bool PreferenceDatabase::Erase(std::string_view key) {
    sqlite3_bind_text(erase_.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    return Step(erase_);
}

}  // namespace engine
