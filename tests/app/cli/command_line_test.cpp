// The command line read into its record, for the options the program's own runs cannot show
// from outside.

#include "app/cli/command_line.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <variant>
#include <vector>

namespace {

using Paths = std::vector<std::filesystem::path>;

TEST(ReadCommandLine, EveryMusicDirIsKeptInTheOrderGiven) {
    struct Case {
        std::vector<const char*> arguments;
        Paths musicDirs;
    };
    const Case cases[] = {
        {{"tidemark", "--headless", "--flow", "wait:1"}, {}},
        {{"tidemark", "--headless", "--flow", "wait:1", "--music-dir", "a"}, {"a"}},
        {{"tidemark", "--headless", "--flow", "wait:1", "--music-dir", "a", "--music-dir", "b b",
          "--music-dir", "c"},
         {"a", "b b", "c"}},
        // Apart on the line, with another option between them.
        {{"tidemark", "--music-dir", "a", "--headless", "--flow", "wait:1", "--music-dir=b"},
         {"a", "b"}},
    };
    for (const Case& c : cases) {
        std::ostringstream out, err;
        auto line =
            ReadCommandLine(static_cast<int>(c.arguments.size()), c.arguments.data(), out, err);
        ASSERT_TRUE(std::holds_alternative<CommandLine>(line)) << err.str();
        EXPECT_EQ(std::get<CommandLine>(line).songRun.musicDirs, c.musicDirs)
            << c.arguments.size() << " arguments";
    }
}

}  // namespace
