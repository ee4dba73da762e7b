#pragma once
// Owning handles for SQLite connections and prepared statements. Only engine sources that talk
// to SQLite include <sqlite3.h>; everyone else sees these forward declarations.

#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

struct SqliteCloser {
    void operator()(sqlite3* db) const;
};
struct SqliteFinalizer {
    void operator()(sqlite3_stmt* statement) const;
};

using SqliteDatabase = std::unique_ptr<sqlite3, SqliteCloser>;
using SqliteStatement = std::unique_ptr<sqlite3_stmt, SqliteFinalizer>;

}  // namespace engine
