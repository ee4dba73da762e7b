/*
 * Runs PreferenceStore against real SQLite files in a temporary directory. Many tests set values,
 * let the store go out of scope so that it flushes and closes, then open the directory again and
 * compare. Two parameterized groups cover trouble at opening: a file the store cannot use is moved
 * aside and replaced, while a healthy file that cannot be opened just now stays as it is. Each
 * group takes a table of functions that create the trouble, and LogCapture counts the error lines.
 * Only one store may be open on a directory at a time, so the order of closing and opening
 * matters.
 */
#include "platform/engine/preference_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <optional>

#include "platform/engine/log.h"
#include "tests/common/stored_preference.h"
#include "tests/common/temporary_directory.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class PreferenceStoreTest : public ::testing::Test {
  protected:
    // Any store opened earlier on this directory has to be closed first, since a second one is
    // refused.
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
        // NaN differs from itself, hence the isnan check below, and SQLite turns a NaN bound as a
        // real into NULL.
        store.SetFloat("broken", std::numeric_limits<float>::quiet_NaN());
        store.SetString("CurrentSkin", std::string("a\0b", 3));
        store.SetString("empty", "");
        // Saved before it is deleted, so the deletion has to remove a row on disk and not merely a
        // pending change.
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
    // Values are not converted between types: 2.5 read as an int gives the default, not 2.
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
        // No Save follows; only the destructor at the end of the block can write this value.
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
        // Set after DeleteAll, so the flush has to clear the old rows first and write these
        // afterwards; the other order would lose the new values.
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
    // Every key with a value, the last run's too; a deletion not yet flushed is gone already.
    expected.emplace("from last run", 1);
    EXPECT_EQ(store.AllKeys(), expected);
}

TEST_F(PreferenceStoreTest, RefusedFlushIsReportedAndKeepsTheChangesForTheNextSave) {
    PreferenceStore store = OpenStore();
    store.SetInt("Gold", 1);
    store.DeleteKey("absent");
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(StoreFile().c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes SQLite's single write lock on a second connection, so the store's Save
    // cannot commit until the rollback.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        LogCapture capture;
        EXPECT_FALSE(store.Save());
        EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
        EXPECT_TRUE(capture.Contains(LogLevel::Error, StoreFile().string()));
    }
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // Nothing is set again after the failed Save, so Gold can only come from the changes it kept.
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(test_common::StoredPreference(StoreFile(), "Gold"), "1");
}

// A store file SQLite cannot use is kept for inspection and replaced by a fresh store.
struct DamagedFile {
    const char* name;
    // Gets the path the store would use, where no file exists yet; each function makes one and
    // leaves it unusable.
    void (*damage)(const fs::path& file);
};

void PrintTo(const DamagedFile& file, std::ostream* out) {
    *out << file.name;
}

// Gives the same bytes on each call, so a test can compare a moved file with a new copy. They
// begin 0, 138, 25, which is not the header of an SQLite database.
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
        // The block closes the store, which flushes its 2000 values of 100 bytes each to the file
        // before the cut below.
        Result<PreferenceStore> store = PreferenceStore::Open(file.parent_path());
        for (int i = 0; i < 2000; ++i) {
            store.value().SetString("key" + std::to_string(i), std::string(100, 'v'));
        }
    }
    // Half the file still starts with a valid SQLite header but lacks pages that the rest refers
    // to.
    fs::resize_file(file, fs::file_size(file) / 2);
}

void RunSql(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// A sound SQLite database whose prefs table has columns of its own, so only the schema tells it
// from a store.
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
        // Side files move under the same new name plus their suffix; leaving them out makes one
        // entry stand for one damaged store.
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
    // The fresh store was closed at the end of the block above, so this reads what it wrote to
    // disk.
    EXPECT_EQ(OpenStore().GetInt("after"), 1);
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedStoreTest,
                         ::testing::Values(DamagedFile{"Garbage", WriteGarbage},
                                           DamagedFile{"GarbageWithSideFiles",
                                                       WriteGarbageWithSideFiles},
                                           DamagedFile{"Truncated", TruncateHealthyStore},
                                           DamagedFile{"ForeignTable", CreateForeignTable}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// A healthy store that merely cannot be opened now (permissions, locks, descriptors) holds the
// player's progress: it is left exactly as it is, and the error names the file and the reason.
struct OpeningFault {
    const char* name;
    const char* reason;         // a fragment of the error
    bool blockedByPermissions;  // root ignores permission bits
    // Calls `open` while the fault is in place.
    void (*around)(const fs::path& directory, const std::function<void()>& open);
};

void PrintTo(const OpeningFault& fault, std::ostream* out) {
    *out << fault.name;
}

// Allows the process `more` further open files until destroyed.
class FileDescriptorLimit {
  public:
    // RLIMIT_NOFILE is one above the highest descriptor number the process may open, not a count,
    // so the loop walks the numbers upward and stops at the first free one that must stay out of
    // reach. With 0 to 2 open and more = 1, descriptor 3 is free and raises the count to 1,
    // descriptor 4 is free with the count at 1, and the limit becomes 4: only 3 can still be
    // opened.
    explicit FileDescriptorLimit(int more) {
        getrlimit(RLIMIT_NOFILE, &saved_);
        int limit = 0;
        for (int free = 0;; ++limit) {
            const bool isFree = fcntl(limit, F_GETFD) == -1 && errno == EBADF;
            if (isFree && free++ == more) break;
        }
        rlimit lowered = saved_;
        // Only the soft limit drops; the hard limit stays, so the destructor may raise it again
        // without privileges.
        lowered.rlim_cur = static_cast<rlim_t>(limit);
        setrlimit(RLIMIT_NOFILE, &lowered);
    }
    ~FileDescriptorLimit() { setrlimit(RLIMIT_NOFILE, &saved_); }
    FileDescriptorLimit(const FileDescriptorLimit&) = delete;
    FileDescriptorLimit& operator=(const FileDescriptorLimit&) = delete;

  private:
    rlimit saved_{};
};

void WithMode(const fs::path& path, fs::perms mode, const std::function<void()>& open) {
    const fs::perms before = fs::status(path).permissions();
    fs::permissions(path, mode);
    open();
    fs::permissions(path, before);
}

void ReadOnlyStoreFile(const fs::path& directory, const std::function<void()>& open) {
    WithMode(directory / PreferenceStore::kFileName, fs::perms::owner_read, open);
}

// Read and execute let existing files be reached, but no file can be created, so SQLite cannot add
// its side files.
void ReadOnlyDataDirectory(const fs::path& directory, const std::function<void()>& open) {
    WithMode(directory, fs::perms::owner_read | fs::perms::owner_exec, open);
}

// What a run as another user (root) leaves behind.
void SideFilesOfAnotherUser(const fs::path& directory, const std::function<void()>& open) {
    const fs::path shm = directory / "prefs.db-shm";
    std::ofstream(shm).put('\0');
    WithMode(shm, fs::perms::none, open);
    fs::remove(shm);
}

// SQLite cannot open a directory as its WAL. The directory stays empty, so a plain remove is
// enough afterwards.
void DirectoryInPlaceOfTheWal(const fs::path& directory, const std::function<void()>& open) {
    fs::create_directory(directory / "prefs.db-wal");
    open();
    fs::remove(directory / "prefs.db-wal");
}

void ExclusivelyLocked(const fs::path& directory, const std::function<void()>& open) {
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((directory / PreferenceStore::kFileName).c_str(), &other), SQLITE_OK);
    // In WAL mode BEGIN EXCLUSIVE alone still lets others read; exclusive locking mode keeps them
    // out of the file. If this setup fails, the function returns without calling open, and the
    // test's check on opened reports it.
    ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr,
                           nullptr, nullptr),
              SQLITE_OK)
        << sqlite3_errmsg(other);
    open();
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
}

// The template argument turns a number into a plain function, which the around pointer needs. The
// limit ends on return, before the test reads any files.
template <int kMore>
void FileDescriptorsLeft(const fs::path&, const std::function<void()>& open) {
    FileDescriptorLimit limit(kMore);
    open();
}

class UnopenableStoreTest : public PreferenceStoreTest,
                            public ::testing::WithParamInterface<OpeningFault> {
  protected:
    // The skip comes before the store is made. The store closes at the end of SetUp, so the test
    // starts with a flushed file that no connection holds.
    void SetUp() override {
        if (GetParam().blockedByPermissions && geteuid() == 0)
            GTEST_SKIP() << "runs as root, which permission bits do not stop";
        PreferenceStore store = OpenStore();
        store.SetInt("Gold", 4242);
        store.SetString("CompletedArts", ",DawnHills,Harbor,Orchard");
    }
    // Names of files moved aside.
    std::vector<std::string> MovedAside() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(directory.Path())) {
            const std::string name = entry.path().filename().string();
            if (name.find(".unreadable-") != std::string::npos) names.push_back(name);
        }
        return names;
    }
};

TEST_P(UnopenableStoreTest, IsLeftAloneAndTheErrorNamesTheFileAndTheReason) {
    const std::string before = ReadAll(StoreFile());
    LogCapture capture;
    // Empty until the callback has run, so the check below also catches a fault function that did
    // not call it.
    std::optional<Result<PreferenceStore>> opened;
    GetParam().around(directory.Path(),
                      [&] { opened.emplace(PreferenceStore::Open(directory.Path())); });
    ASSERT_TRUE(opened);
    if (opened->ok()) {
        ADD_FAILURE() << "a store opened while the fault was in place";
    } else {
        const std::string& error = opened->error();
        EXPECT_NE(error.find("cannot open preference store " + StoreFile().string() + ": "),
                  std::string::npos)
            << error;
        EXPECT_NE(error.find(GetParam().reason), std::string::npos) << error;
        EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
    }
    // Closes a store that opened against expectation, which would otherwise block the reopening
    // below.
    opened.reset();

    EXPECT_EQ(MovedAside(), std::vector<std::string>{});
    // EXPECT_TRUE on the comparison keeps the binary content out of a failure message.
    EXPECT_TRUE(ReadAll(StoreFile()) == before) << "the store file changed";
    PreferenceStore store = OpenStore();
    EXPECT_EQ(store.GetInt("Gold"), 4242);
    EXPECT_EQ(store.GetString("CompletedArts"), ",DawnHills,Harbor,Orchard");
}

// The descriptor cases leave 0, 1 and 2, so opening can run out at different points, and the error
// must give the same reason each time.
INSTANTIATE_TEST_SUITE_P(
    Faults, UnopenableStoreTest,
    ::testing::Values(
        OpeningFault{"ReadOnlyStoreFile", "permission denied", true, ReadOnlyStoreFile},
        OpeningFault{"ReadOnlyDataDirectory", "the data directory", true, ReadOnlyDataDirectory},
        OpeningFault{"SideFilesOfAnotherUser", "permission denied", true, SideFilesOfAnotherUser},
        OpeningFault{"DirectoryInPlaceOfTheWal", "is a directory", false, DirectoryInPlaceOfTheWal},
        OpeningFault{"ExclusivelyLocked", "locked", false, ExclusivelyLocked},
        OpeningFault{"NoFileDescriptorLeft", "too many open files", false, FileDescriptorsLeft<0>},
        OpeningFault{"OneFileDescriptorLeft", "too many open files", false, FileDescriptorsLeft<1>},
        OpeningFault{"TwoFileDescriptorsLeft", "too many open files", false,
                     FileDescriptorsLeft<2>}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(PreferenceStoreTest, FailedFirstOpenLeavesNoEmptyStoreBehind) {
    for (int more = 0; more < 6; ++more) {
        SCOPED_TRACE(std::to_string(more) + " file descriptors left");
        fs::remove_all(directory.Path());
        fs::create_directory(directory.Path());
        std::optional<Result<PreferenceStore>> opened;
        {
            LogCapture capture;
            // The limit is lifted at the end of the block, before the checks below touch the file
            // system.
            FileDescriptorLimit limit(more);
            opened.emplace(PreferenceStore::Open(directory.Path()));
        }
        // With enough descriptors the opening succeeds and the file belongs there, so the check
        // applies only to failures.
        if (opened->ok()) continue;
        EXPECT_FALSE(fs::exists(StoreFile())) << opened->error();
    }
}

// Two games on one data directory would each flush their own copy of every list and counter.
TEST_F(PreferenceStoreTest, SecondInstanceIsRefusedUntilTheFirstCloses) {
    std::optional<PreferenceStore> first(OpenStore());
    first->SetString("CompletedArts", ",DawnHills");
    {
        LogCapture capture;
        Result<PreferenceStore> second = PreferenceStore::Open(directory.Path());
        ASSERT_FALSE(second.ok());
        EXPECT_NE(second.error().find("another running copy of the game"), std::string::npos)
            << second.error();
        EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
    }
    // The refused opening must not disturb the first store, which goes on to change and flush its
    // list.
    first->SetString("CompletedArts", ",DawnHills,Harbor");
    first.reset();
    EXPECT_EQ(OpenStore().GetString("CompletedArts"), ",DawnHills,Harbor");
}

TEST_F(PreferenceStoreTest, HandEditedValuesOfNoPreferenceTypeAreSkippedWithAWarning) {
    { PreferenceStore store = OpenStore(); }
    // 1099511627776 is 2 to the power 40, too large for a 32-bit int, and a blob is none of the
    // int, float and string types. That makes two values to skip, while 5 reads normally.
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
