#pragma once
// For tests: a preference as another program reading the store file sees it, through its own
// SQLite connection, so a test can tell what was flushed from what the open store holds.

#include <sqlite3.h>

#include <filesystem>
#include <optional>
#include <string>

namespace test_common {

// The value under `key` as SQLite writes it as text ("2", "100.0", ",DawnHills"); empty when
// the key or the file is absent.
inline std::optional<std::string> StoredPreference(const std::filesystem::path& storeFile,
                                                   const std::string& key) {
    sqlite3* db = nullptr;
    std::optional<std::string> text;
    if (sqlite3_open_v2(storeFile.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* select = nullptr;
        sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?", -1, &select, nullptr);
        sqlite3_bind_text(select, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (sqlite3_step(select) == SQLITE_ROW) {
            const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
            text = value ? value : "";
        }
        sqlite3_finalize(select);
    }
    sqlite3_close(db);
    return text;
}

}  // namespace test_common
