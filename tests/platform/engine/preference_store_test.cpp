#include "platform/engine/preference_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>

#include "platform/engine/log.h"
#include "tests/common/temporary_directory.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class PreferenceStoreTest : public ::testing::Test {
  protected:
    PreferenceStore OpenStore() {
        Result<PreferenceStore> store = PreferenceStore::Open(directory.Path());
        if (!store) ADD_FAILURE() << store.error();
        return std::move(store).value();
    }
    fs::path StoreFile() const { return directory.Path() / PreferenceStore::kFileName; }

    TemporaryDirectory directory;
};

TEST_F(PreferenceStoreTest, ValuesSurviveARestart) {
    {
        PreferenceStore store = OpenStore();
        store.SetInt("Gold", -42);
        store.SetFloat("volume", 0.1f);
        store.SetFloat("broken", std::numeric_limits<float>::quiet_NaN());
        store.SetString("CurrentSkin", std::string("a\0b", 3));
        store.SetString("empty", "");
        store.SetInt("gone", 1);
        ASSERT_TRUE(store.Save());
        store.DeleteKey("gone");
        ASSERT_TRUE(store.Save());
    }
    PreferenceStore store = OpenStore();
    EXPECT_EQ(store.GetInt("Gold"), -42);
    EXPECT_EQ(store.GetFloat("volume"), 0.1f);
    EXPECT_TRUE(std::isnan(store.GetFloat("broken")));
    EXPECT_EQ(store.GetString("CurrentSkin"), std::string("a\0b", 3));
    EXPECT_TRUE(store.HasKey("empty"));
    EXPECT_FALSE(store.HasKey("gone"));
}

TEST_F(PreferenceStoreTest, MissingOrOtherTypedKeysReadAsTheDefault) {
    PreferenceStore store = OpenStore();
    store.SetInt("int", 7);
    store.SetFloat("float", 2.5f);
    store.SetString("text", "x");
    EXPECT_EQ(store.GetInt("missing"), 0);
    EXPECT_EQ(store.GetString("missing"), "");
    EXPECT_EQ(store.GetInt("float", -1), -1);
    EXPECT_EQ(store.GetInt("text", -1), -1);
    EXPECT_EQ(store.GetFloat("int", -1.0f), -1.0f);
    EXPECT_EQ(store.GetString("int", "default"), "default");
    // A set replaces the type as well as the value.
    store.SetString("int", "now text");
    EXPECT_EQ(store.GetInt("int", -1), -1);
    EXPECT_EQ(store.GetString("int"), "now text");
}

TEST_F(PreferenceStoreTest, ClosingFlushesUnsavedChanges) {
    {
        PreferenceStore store = OpenStore();
        store.SetInt("saved", 1);
        ASSERT_TRUE(store.Save());
        store.SetInt("flushed at close", 2);
    }
    PreferenceStore store = OpenStore();
    EXPECT_EQ(store.GetInt("saved"), 1);
    EXPECT_EQ(store.GetInt("flushed at close"), 2);
}

TEST_F(PreferenceStoreTest, DeleteAllThenSetKeepsOnlyTheNewKeysAfterRestart) {
    {
        PreferenceStore store = OpenStore();
        store.SetInt("old", 1);
        store.SetInt("both", 1);
        ASSERT_TRUE(store.Save());
        store.DeleteAll();
        EXPECT_FALSE(store.HasKey("old"));
        store.SetInt("both", 2);
        store.SetInt("new", 3);
    }
    PreferenceStore store = OpenStore();
    EXPECT_FALSE(store.HasKey("old"));
    EXPECT_EQ(store.GetInt("both"), 2);
    EXPECT_EQ(store.GetInt("new"), 3);
}

TEST_F(PreferenceStoreTest, WrittenKeysListsKeysSetSinceOpeningWithCurrentValues) {
    {
        PreferenceStore store = OpenStore();
        store.SetInt("from last run", 1);
    }
    PreferenceStore store = OpenStore();
    EXPECT_TRUE(store.WrittenKeys().empty());
    store.SetInt("Gold", 5);
    store.SetInt("Gold", 6);
    store.SetString("CurrentSkin", "red");
    store.SetInt("deleted", 1);
    store.DeleteKey("deleted");
    std::map<std::string, PreferenceValue> expected{{"CurrentSkin", std::string("red")},
                                                    {"Gold", 6}};
    EXPECT_EQ(store.WrittenKeys(), expected);
}

TEST_F(PreferenceStoreTest, RefusedFlushIsReportedAndKeepsTheChangesForTheNextSave) {
    PreferenceStore store = OpenStore();
    store.SetInt("Gold", 1);
    store.DeleteKey("absent");
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(StoreFile().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        LogCapture capture;
        EXPECT_FALSE(store.Save());
        EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
        EXPECT_TRUE(capture.Contains(LogLevel::Error, StoreFile().string()));
    }
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_TRUE(store.Save());
    PreferenceStore reopened = OpenStore();
    EXPECT_EQ(reopened.GetInt("Gold"), 1);
}

// A store file SQLite cannot use is kept for inspection and replaced by a fresh store.
struct DamagedFile {
    const char* name;
    void (*damage)(const fs::path& file);
};

void PrintTo(const DamagedFile& file, std::ostream* out) {
    *out << file.name;
}

std::string Garbage() {
    std::string bytes(4096, '\0');
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>((i * 7919) % 251);
    return bytes;
}

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteGarbage(const fs::path& file) {
    std::ofstream(file, std::ios::binary) << Garbage();
}

// A WAL left next to the fresh store would be replayed into it, and closing SQLite on the
// rejected file would delete it.
void WriteGarbageWithSideFiles(const fs::path& file) {
    for (const char* suffix : {"", "-wal", "-shm"})
        WriteGarbage(file.string() + suffix);
}

void TruncateHealthyStore(const fs::path& file) {
    {
        Result<PreferenceStore> store = PreferenceStore::Open(file.parent_path());
        for (int i = 0; i < 2000; ++i) {
            store.value().SetString("key" + std::to_string(i), std::string(100, 'v'));
        }
    }
    fs::resize_file(file, fs::file_size(file) / 2);
}

void RunSql(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

void CreateForeignTable(const fs::path& file) {
    RunSql(file, "CREATE TABLE prefs (a, b); INSERT INTO prefs VALUES (1, 2);");
}

class DamagedStoreTest : public PreferenceStoreTest,
                         public ::testing::WithParamInterface<DamagedFile> {};

TEST_P(DamagedStoreTest, IsMovedAsideWithOneErrorLineAndAFreshStoreWorks) {
    GetParam().damage(StoreFile());
    const std::string damaged = ReadAll(StoreFile());
    const bool hadWal = fs::exists(StoreFile().string() + "-wal");
    {
        LogCapture capture;
        PreferenceStore store = OpenStore();
        EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
        EXPECT_TRUE(capture.Contains(LogLevel::Error, StoreFile().string()));
        EXPECT_FALSE(store.HasKey("key0"));
        store.SetInt("after", 1);
    }
    std::vector<fs::path> aside;
    for (const auto& entry : fs::directory_iterator(directory.Path())) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("prefs.db.unreadable-") && !name.ends_with("-wal") &&
            !name.ends_with("-shm")) {
            aside.push_back(entry.path());
        }
    }
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadAll(aside[0]), damaged);
    if (hadWal) {
        EXPECT_EQ(ReadAll(aside[0].string() + "-wal"), Garbage());
    }
    EXPECT_EQ(OpenStore().GetInt("after"), 1);
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedStoreTest,
                         ::testing::Values(DamagedFile{"Garbage", WriteGarbage},
                                           DamagedFile{"GarbageWithSideFiles",
                                                       WriteGarbageWithSideFiles},
                                           DamagedFile{"Truncated", TruncateHealthyStore},
                                           DamagedFile{"ForeignTable", CreateForeignTable}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(PreferenceStoreTest, HandEditedValuesOfNoPreferenceTypeAreSkippedWithAWarning) {
    { PreferenceStore store = OpenStore(); }
    RunSql(StoreFile(),
           "INSERT INTO prefs VALUES ('wide', 1099511627776), ('blob', x'00'), ('kept', 5);");
    LogCapture capture;
    PreferenceStore store = OpenStore();
    EXPECT_FALSE(store.HasKey("wide"));
    EXPECT_FALSE(store.HasKey("blob"));
    EXPECT_EQ(store.GetInt("kept"), 5);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "ignored 2 values"));
}

TEST_F(PreferenceStoreTest, MissingDirectoryIsAnErrorNamingTheFile) {
    LogCapture capture;
    Result<PreferenceStore> store = PreferenceStore::Open(directory.Path() / "absent");
    ASSERT_FALSE(store.ok());
    EXPECT_NE(store.error().find("absent/prefs.db"), std::string::npos) << store.error();
    EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
}

}  // namespace
}  // namespace engine
