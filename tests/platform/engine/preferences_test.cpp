/*
 * Exercises the static Preferences calls over their SQLite file: values return after a reopen, the
 * list of written keys covers the current run alone, and closing reports whether pending changes
 * reached the disk. Each test builds a ScopedTestPreferences first, because the static calls need
 * a store to work on.
 */
#include "platform/engine/preferences.h"
#include "platform/engine/log.h"
#include "tests/common/scoped_test_preferences.h"

#include "tests/common/stored_preference.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace engine {
namespace {

TEST(Preferences, GlobalStoreKeepsValuesAcrossAReopenAndListsOnlyThisRunsWrites) {
    ScopedTestPreferences preferences;
    Preferences::SetInt("Gold", 10);
    Preferences::SetString("CurrentSkin", "blue");
    preferences.Reopen();
    EXPECT_EQ(Preferences::GetInt("Gold"), 10);
    EXPECT_TRUE(Preferences::WrittenKeys().empty());
    // The reopened store gives 10, so 15 is written; "CurrentSkin" was set before the reopen and
    // must not be listed.
    Preferences::SetInt("Gold", Preferences::GetInt("Gold") + 5);
    EXPECT_EQ(Preferences::WrittenKeys(), (std::map<std::string, PreferenceValue>{{"Gold", 15}}));
}

TEST(Preferences, EachTestHelperStartsFromAnEmptyStore) {
    {
        ScopedTestPreferences preferences;
        Preferences::SetInt("left over", 1);
    }
    ScopedTestPreferences preferences;
    EXPECT_FALSE(Preferences::HasKey("left over"));
}

TEST(Preferences, CloseSaysWhetherTheLastChangesReachedTheFile) {
    ScopedTestPreferences preferences;
    const auto file = preferences.Directory() / PreferenceStore::kFileName;
    Preferences::SetInt("Gold", 10);
    ASSERT_TRUE(Preferences::Save());
    Preferences::SetInt("Gold", 20);
    // Another program holds the write lock while the game quits.
    sqlite3* other = nullptr;
    // BEGIN IMMEDIATE takes SQLite's write lock at once, so the pending 20 cannot be committed and
    // the file keeps the saved 10.
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        LogCapture capture;
        EXPECT_FALSE(Preferences::Close());
    }
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(test_common::StoredPreference(file, "Gold"), "10");
    EXPECT_TRUE(Preferences::Close()) << "nothing open, nothing lost";
}

}  // namespace
}  // namespace engine
