/*
 * Checks how the data directory is chosen from a flag and environment variables, and how opening
 * it creates it or reports why it cannot. The environment is passed in as a lookup function, so
 * the real variables of the machine do not affect the result. The tests that touch the disk work
 * inside a temporary directory.
 */
#include "platform/engine/data_directory.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "platform/engine/log.h"
#include "tests/common/temporary_directory.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The lookup owns its map, so it can outlive the argument. A missing variable comes back as an
// empty string, which makes unset and empty look the same to the caller.
EnvironmentLookup FakeEnvironment(std::map<std::string, std::string> variables) {
    return [variables = std::move(variables)](const char* name) {
        auto found = variables.find(name);
        return found == variables.end() ? std::string() : found->second;
    };
}

struct ChoiceCase {
    const char* name;
    std::optional<fs::path> flag;
    std::map<std::string, std::string> environment;
    fs::path expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in failure messages.
// It has to stay in the namespace of ChoiceCase.
void PrintTo(const ChoiceCase& choice, std::ostream* out) {
    *out << choice.name;
}

class ChooseDataDirectoryTest : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(ChooseDataDirectoryTest, TakesTheFirstSourceThatNamesOne) {
    const ChoiceCase& c = GetParam();
    Result<fs::path> chosen = ChooseDataDirectory(c.flag, FakeEnvironment(c.environment));
    ASSERT_TRUE(chosen.ok()) << chosen.error();
    EXPECT_EQ(chosen.value(), c.expected);
}

// Each source names a different path, so the result tells which one won.
const std::map<std::string, std::string> kAll{
    {"TIDEMARK_DATA_DIR", "/own"}, {"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/p"}};

// The first four cases take away the winning source one at a time. The flag and the program's own
// variable are used as they are, while XDG_DATA_HOME gets "tidemark" appended and HOME gets
// ".local/share/tidemark". An empty or relative value passes the choice on to the next source.
INSTANTIATE_TEST_SUITE_P(
    Sources, ChooseDataDirectoryTest,
    ::testing::Values(
        ChoiceCase{"FlagFirst", fs::path("/flag"), kAll, "/flag"},
        ChoiceCase{"ThenOwnVariable", std::nullopt, kAll, "/own"},
        ChoiceCase{
            "ThenXdg", std::nullopt, {{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/h"}}, "/xdg/tidemark"},
        ChoiceCase{"ThenHome", std::nullopt, {{"HOME", "/h"}}, "/h/.local/share/tidemark"},
        ChoiceCase{"EmptyValuesCountAsUnset",
                   fs::path(""),
                   {{"TIDEMARK_DATA_DIR", ""}, {"XDG_DATA_HOME", ""}, {"HOME", "/h"}},
                   "/h/.local/share/tidemark"},
        ChoiceCase{"RelativeXdgIsIgnored",
                   std::nullopt,
                   {{"XDG_DATA_HOME", "rel"}, {"HOME", "/h"}},
                   "/h/.local/share/tidemark"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(DataDirectory, WithoutAnySourceIsAnError) {
    EXPECT_FALSE(ChooseDataDirectory(std::nullopt, FakeEnvironment({})).ok());
}

TEST(DataDirectory, IsCreatedWithItsParentsWhenMissing) {
    TemporaryDirectory temporary;
    // Neither of the two levels exists yet, so both have to be created.
    const fs::path wanted = temporary.Path() / "xdg" / "tidemark";
    Result<fs::path> opened = OpenDataDirectory(
        std::nullopt, FakeEnvironment({{"XDG_DATA_HOME", (temporary.Path() / "xdg").string()}}));
    ASSERT_TRUE(opened.ok()) << opened.error();
    EXPECT_EQ(opened.value(), wanted);
    EXPECT_TRUE(fs::is_directory(wanted));
}

TEST(DataDirectory, ThatCannotBeCreatedIsAnErrorNamingThePath) {
    TemporaryDirectory temporary;
    const fs::path file = temporary.Path() / "a-file";
    std::ofstream(file) << "not a directory";
    // The first path is a regular file and the second has one as its parent. Neither can become a
    // directory, whatever permissions the test runs with.
    for (const fs::path& wanted : {file, file / "below"}) {
        // A fresh capture in each round keeps the count at one error per path.
        LogCapture capture;
        Result<fs::path> opened = OpenDataDirectory(wanted, FakeEnvironment({}));
        ASSERT_FALSE(opened.ok()) << wanted;
        EXPECT_NE(opened.error().find(wanted.string()), std::string::npos) << opened.error();
        EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
    }
}

}  // namespace
}  // namespace engine
