/*
 * Drives a line writer against real paths in a temporary folder: rotation at a byte limit, repair
 * of an unfinished last line, and targets that cannot take lines. The writer lives in an inner
 * scope in each test, so its destructor has finished with the pending lines before the file is
 * read back or the warnings are counted.
 */
#include "platform/sdk/json_lines_file.h"

#include "platform/engine/log.h"
#include "tests/common/temporary_directory.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class JsonLinesFileTest : public ::testing::Test {
  protected:
    fs::path File() const { return folder.Path() / "events.jsonl"; }
    engine::LogCapture log;
    engine::TemporaryDirectory folder;
};

TEST_F(JsonLinesFileTest, AppendsWholeLinesAndStartsAFreshFileAtTheLimit) {
    {
        engine::sdk::JsonLinesFile file(File(), 20);
        file.Append(R"({"a":1})");    // 8 bytes with its newline
        file.Append(R"({"b":22})");   // 17
        file.Append(R"({"c":333})");  // would make 27: the file rotates first
    }
    EXPECT_EQ(Read(fs::path(File().string() + ".1")), "{\"a\":1}\n{\"b\":22}\n");
    EXPECT_EQ(Read(File()), "{\"c\":333}\n");
}

TEST_F(JsonLinesFileTest, ATornLastLineIsCutBackBeforeTheNextLine) {
    // The temporary stream closes at the end of this statement, so the torn text is on disk before
    // the writer opens the file. The second line has no newline, which is what marks it as
    // unfinished.
    std::ofstream(File(), std::ios::binary) << "{\"whole\":1}\n{\"torn\":";
    {
        engine::sdk::JsonLinesFile file(File());
        file.Append(R"({"next":2})");
    }
    // The cut goes back to just after the last newline: the first 12 bytes stay, and the new line
    // starts there instead of being glued to the torn one.
    EXPECT_EQ(Read(File()), "{\"whole\":1}\n{\"next\":2}\n");
}

TEST_F(JsonLinesFileTest, AFileThatCannotBeWrittenCostsOneWarningForAllItsLines) {
    fs::create_directories(File());  // a folder where the file should be
    {
        engine::sdk::JsonLinesFile file(File());
        for (int i = 0; i < 5; ++i)
            file.Append(R"({"lost":true})");
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, File().string()));
}

// A pipe in the file's place (nothing reads it) must not fill up and hold the writes and the
// exit that waits for them.
TEST_F(JsonLinesFileTest, APipeInTheFilesPlaceIsRefusedAndTheLinesDropped) {
    ASSERT_EQ(::mkfifo(File().c_str(), 0644), 0);
    {
        engine::sdk::JsonLinesFile file(File());
        // Each line is 111 characters plus a newline, so 2000 of them make about 224,000 bytes,
        // more than the 65,536 a Linux pipe holds by default. A writer that accepted the pipe
        // would block here.
        for (int i = 0; i < 2000; ++i)
            file.Append(std::string(R"({"line":")") + std::string(100, 'x') + "\"}");
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "is not a regular file (a pipe)"));
}

}  // namespace
