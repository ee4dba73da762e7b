/*
 * Checks a log file that keeps to a size limit, and the program-wide logging built on it. Write
 * moves the old lines to a sibling ending in .1 when the limit calls for it, and StartLogFile
 * sends the lines of Log, LogWarning and LogError to such a file. Failures are provoked with real
 * file system objects: a folder, a pipe, and /dev/full, a Linux device that opens normally but
 * fails writes as a full disk does. The log file and terminal level set for the program outlast a
 * test, so the fixture resets them.
 */
#include "platform/engine/log_file.h"
#include "platform/engine/log.h"
#include "tests/common/temporary_directory.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <sstream>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Returns the whole file, or an empty string when it cannot be opened. The tests call it while the
// log is still open, so a line must have reached the file by the time its write returns.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(LogFile, KeepsToItsSizeByStartingOverAfterTheOldLinesMoveAside) {
    TemporaryDirectory folder;
    const fs::path file = folder.Path() / "tidemark.log";
    auto log = LogFile::Open(file, 100);
    ASSERT_TRUE(log.ok()) << log.error();
    for (int i = 0; i < 30; ++i) {
        ASSERT_TRUE(log.value()->Write("line " + std::to_string(i) + " of the run").ok());
        EXPECT_LE(fs::file_size(file), 100u) << "after line " << i;
    }
    const std::string current = ReadAll(file);
    const std::string older = ReadAll(folder.Path() / "tidemark.log.1");
    EXPECT_NE(current.find("line 29 of the run\n"), std::string::npos) << current;
    EXPECT_EQ(current.find("line 0 "), std::string::npos) << current;
    EXPECT_LE(older.size(), 100u);
    EXPECT_NE(older.find("line 2"), std::string::npos) << older;
    // One older file is kept; each move replaces the one before.
    EXPECT_EQ(fs::exists(folder.Path() / "tidemark.log.2"), false);
}

// A folder in the older file's place makes the rename fail: the file starts over instead.
TEST(LogFile, WhenTheOldLinesCannotMoveAsideTheFileStillKeepsToItsSize) {
    TemporaryDirectory folder;
    const fs::path file = folder.Path() / "tidemark.log";
    // The entry inside keeps the folder from being empty, so neither a rename over it nor a plain
    // remove can clear the way. The last check confirms it was left alone.
    fs::create_directories(folder.Path() / "tidemark.log.1" / "kept");
    auto log = LogFile::Open(file, 100);
    ASSERT_TRUE(log.ok()) << log.error();
    for (int i = 0; i < 30; ++i) {
        ASSERT_TRUE(log.value()->Write("line " + std::to_string(i) + " of the run").ok());
        EXPECT_LE(fs::file_size(file), 100u) << "after line " << i;
    }
    EXPECT_NE(ReadAll(file).find("line 29 of the run\n"), std::string::npos);
    EXPECT_TRUE(fs::exists(folder.Path() / "tidemark.log.1" / "kept"));
}

// A pipe or folder where the log belongs is refused at once; the program must not hang at its
// start waiting for a reader.
TEST(LogFile, APipeInTheLogsPlaceIsRefusedWithoutWaiting) {
    TemporaryDirectory folder;
    const fs::path pipe = folder.Path() / "tidemark.log";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    auto log = LogFile::Open(pipe);
    ASSERT_FALSE(log.ok());
    EXPECT_NE(log.error().find("tidemark.log: cannot open the log file (is not a regular file"),
              std::string::npos)
        << log.error();
}

TEST(LogFile, AnOversizedFileFromAnEarlierRunMovesAsideAtTheFirstLine) {
    TemporaryDirectory folder;
    const fs::path file = folder.Path() / "tidemark.log";
    // The temporary stream closes at the end of this statement, so all 501 bytes are in the file
    // before the log opens it.
    std::ofstream(file) << std::string(500, 'x') << '\n';
    auto log = LogFile::Open(file, 100);
    ASSERT_TRUE(log.ok());
    ASSERT_TRUE(log.value()->Write("fresh").ok());
    // The exact match shows that Write adds a newline and no date; the date seen in the ProgramLog
    // tests comes from the layer above.
    EXPECT_EQ(ReadAll(file), "fresh\n");
    // The old file moves whole, so the older file may exceed the limit when it comes from an
    // earlier run.
    EXPECT_EQ(fs::file_size(folder.Path() / "tidemark.log.1"), 501u);
}

TEST(LogFile, FailuresNameTheFileAndTheReason) {
    TemporaryDirectory folder;
    auto directory = LogFile::Open(folder.Path());
    ASSERT_FALSE(directory.ok());
    EXPECT_NE(directory.error().find(folder.Path().string() + ": cannot open the log file (Is a "
                                                              "directory)"),
              std::string::npos)
        << directory.error();

    fs::create_symlink("/dev/full", folder.Path() / "full.log");
    auto full = LogFile::Open(folder.Path() / "full.log");
    ASSERT_TRUE(full.ok()) << full.error();
    // The failure must come back from this very call. A line left in a buffer would seem written
    // and fail later, with nobody to tell.
    auto written = full.value()->Write("a line");
    ASSERT_FALSE(written.ok());
    EXPECT_NE(written.error().find("full.log: cannot write the log file (No space left on device)"),
              std::string::npos)
        << written.error();
    EXPECT_FALSE(full.value()->Write("another").ok());
}

// The program's log set-up: debug lines in the file only, warnings in both places.
class ProgramLog : public ::testing::Test {
  protected:
    // The body runs before the members are destroyed, so the log file is stopped while its folder
    // still exists. It also runs after a failed assertion, so later tests do not inherit this
    // set-up.
    ~ProgramLog() override {
        StopLogFile();
        SetTerminalLevel(LogLevel::Info);
    }
    TemporaryDirectory folder;
};

TEST_F(ProgramLog, DebugLinesGoToTheFileAndWarningsAlsoToTheTerminal) {
    const fs::path file = folder.Path() / "tidemark.log";
    ASSERT_TRUE(StartLogFile(file).ok());
    SetTerminalLevel(LogLevel::Warning);
    ::testing::internal::CaptureStderr();
    Log("shake 0.64");
    LogWarning("careful");
    LogError("broken");
    const std::string terminal = ::testing::internal::GetCapturedStderr();
    // The whole text is compared, so the shake line, which is below the terminal's level, must be
    // absent.
    EXPECT_EQ(terminal, "warning: careful\nerror: broken\n");
    const std::string kept = ReadAll(file);
    // The leading space stands for the end of the date and time, so the text must follow it
    // directly.
    for (const char* line : {" shake 0.64\n", " warning: careful\n", " error: broken\n"}) {
        EXPECT_NE(kept.find(line), std::string::npos) << line << " in " << kept;
    }
    // Each line starts with its date and time: "2026-12-24 18:30:05.123 ".
    EXPECT_EQ(kept[4], '-');
    // Counted from 0, index 4 is the dash after the year and index 19 the dot after the seconds.
    EXPECT_EQ(kept[19], '.');
}

TEST_F(ProgramLog, AFailedWriteSaysSoOnceAndLoggingGoesOn) {
    fs::create_symlink("/dev/full", folder.Path() / "tidemark.log");
    ASSERT_TRUE(StartLogFile(folder.Path() / "tidemark.log").ok());
    ::testing::internal::CaptureStderr();
    Log("first");
    Log("second");
    LogWarning("still heard");
    const std::string terminal = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(terminal.find("tidemark.log: cannot write the log file (No space left on device); "
                            "the log file stops here\n"),
              std::string::npos)
        << terminal;
    // Searching on from the end of the first notice finds a second one if the next line's write
    // had reported again.
    EXPECT_EQ(terminal.find("cannot write", terminal.find("stops here")), std::string::npos)
        << terminal;
    EXPECT_NE(terminal.find("warning: still heard\n"), std::string::npos) << terminal;
}

}  // namespace
}  // namespace engine
