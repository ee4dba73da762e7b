/*
 * Tests remote configuration at two levels: the reader that turns a source into values or an error
 * text, and the static RemoteConfig that fetches, holds and activates them. The usual path is
 * SetSource, Fetch, then ActivateFetched, and GetString sees new values only after that last step.
 * Sources are real files in a temporary folder. RemoteConfig's state is static, so the fixture
 * resets it before and after each test.
 */
#include "platform/sdk/remote_config.h"

#include "platform/engine/log.h"
#include "tests/common/temporary_directory.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using engine::sdk::RemoteConfig;
using engine::sdk::RemoteValues;

class RemoteConfigSdkTest : public ::testing::Test {
  protected:
    RemoteConfigSdkTest() { RemoteConfig::ResetStaticState(); }
    ~RemoteConfigSdkTest() override { RemoteConfig::ResetStaticState(); }

    // Each call overwrites the same remote.json and returns the same path, so only the latest text
    // exists. A test must be done with one text before it writes the next.
    fs::path Write(const std::string& text) {
        fs::path file = folder.Path() / "remote.json";
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }
    // Waits for the fetch to finish, so the status and the values can be checked on the next line
    // without a race.
    void Fetch() {
        RemoteConfig::FetchAsync(0, {});
        RemoteConfig::WaitForFetches();
    }
    engine::LogCapture log;
    engine::TemporaryDirectory folder;
};

TEST_F(RemoteConfigSdkTest, SourcesThatCannotBeReadAreErrorsNamingThem) {
    const fs::path file = Write(R"({"menu_color": "#FF0000", "Camera_follow_paddle": 1})");
    const RemoteValues read = engine::sdk::ReadRemoteValues("file://" + file.string());
    EXPECT_EQ(read.error, "");
    EXPECT_EQ(read.values.at("menu_color"), "#FF0000");
    // The number in the source comes back as text, since values are held as strings.
    EXPECT_EQ(read.values.at("Camera_follow_paddle"), "1");
    const fs::path deep = folder.Path() / "deep.json";
    // 60,000 nested arrays in a small file: a parser that recursed once per level without a limit
    // could run out of stack.
    std::ofstream(deep) << R"({"a": )" << std::string(60000, '[') << std::string(60000, ']') << "}";
    struct Case {
        std::string source;
        std::string error;
    };
    const Case cases[] = {
        {"", "no source is set (--remote-config)"},
        {"https://example.org/remote.json",
         "https://example.org/remote.json: only files and file:// URLs can be fetched here"},
        {(folder.Path() / "none.json").string(),
         (folder.Path() / "none.json").string() + ": cannot open: No such file or directory"},
        {"file:///dev/urandom", "/dev/urandom: is not a regular file (a device)"},
        {folder.Path().string(), folder.Path().string() + ": is a directory, not a file"},
        {deep.string(), deep.string() + ": values nested deeper than 64 levels"},
        {Write("[1, 2]").string(),
         Write("[1, 2]").string() + ": not a JSON object of keys and values"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::sdk::ReadRemoteValues(c.source).error, c.error) << c.source;
}

// A value nested in its own key still reads; a source larger than a configuration is refused
// before it is read whole, and a pipe does not hold the fetch (or the exit that waits for it).
TEST_F(RemoteConfigSdkTest, DeepOrEndlessSourcesAreRefusedWithoutWaiting) {
    // The brackets in b are inside a string and must not count as nesting. The array in a is
    // returned as its JSON text.
    EXPECT_EQ(engine::sdk::ReadRemoteValues(Write(R"({"a": [[["x"]]], "b": "[[[["})").string())
                  .values.at("a"),
              R"([[["x"]]])");
    const fs::path big = Write("{}");
    // Extends the file to 17 GiB without writing the data. The limit named in the error is 1.0
    // MiB, so the refusal has to come from the size and not from reading it all.
    fs::resize_file(big, 17ull << 30);
    EXPECT_NE(engine::sdk::ReadRemoteValues(big.string()).error.find("larger than the 1.0 MiB"),
              std::string::npos);
    const fs::path pipe = folder.Path() / "pipe.json";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // The pipe goes through the whole fetch and not just the reader, because it is WaitForFetches
    // that would hang if the open blocked.
    RemoteConfig::SetSource(pipe.string());
    Fetch();
    EXPECT_EQ(RemoteConfig::Info().lastFetchStatus, RemoteConfig::LastFetchStatus::Failure);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "pipe.json: is not a regular file"));
}

TEST_F(RemoteConfigSdkTest, FetchedValuesCountOnlyOnceActivatedAndDefaultsFillTheRest) {
    RemoteConfig::SetDefaults({{"menu_color", ""}, {"Camera_follow_paddle", ""}});
    RemoteConfig::SetSource(Write(R"({"menu_color": "teal"})").string());
    Fetch();
    EXPECT_EQ(RemoteConfig::Info().lastFetchStatus, RemoteConfig::LastFetchStatus::Success);
    // The fetch has succeeded, yet the empty default still answers: "teal" waits until it is
    // activated.
    EXPECT_EQ(RemoteConfig::GetString("menu_color"), "");
    EXPECT_TRUE(RemoteConfig::ActivateFetched());
    EXPECT_EQ(RemoteConfig::GetString("menu_color"), "teal");
    // The source has no such key, so the default stays in force after activation.
    EXPECT_EQ(RemoteConfig::GetString("Camera_follow_paddle"), "");
}

TEST_F(RemoteConfigSdkTest, AFailedFetchKeepsTheActiveValuesAndWarnsOnce) {
    RemoteConfig::SetSource(Write(R"({"menu_color": "red"})").string());
    Fetch();
    RemoteConfig::ActivateFetched();
    // Replaces the text at the path already set as the source, so the second fetch meets a file
    // that has gone bad.
    RemoteConfig::SetSource(Write("{not json").string());
    Fetch();
    EXPECT_EQ(RemoteConfig::Info().lastFetchStatus, RemoteConfig::LastFetchStatus::Failure);
    EXPECT_EQ(RemoteConfig::Info().lastFetchFailureReason, RemoteConfig::FetchFailureReason::Error);
    // The good values were activated earlier and the failed fetch brought none, so there is
    // nothing to activate and "red" remains.
    EXPECT_FALSE(RemoteConfig::ActivateFetched());
    EXPECT_EQ(RemoteConfig::GetString("menu_color"), "red");
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
}

TEST_F(RemoteConfigSdkTest, TheSixthFetchInAMinuteIsThrottled) {
    RemoteConfig::SetSource(Write(R"({"menu_color": "red"})").string());
    // Uses up the allowance: five fetches in a row succeed, and the next is refused although the
    // source is unchanged and readable. This relies on all six falling within one minute.
    for (int i = 0; i < 5; ++i) {
        Fetch();
        EXPECT_EQ(RemoteConfig::Info().lastFetchStatus, RemoteConfig::LastFetchStatus::Success);
    }
    Fetch();
    EXPECT_EQ(RemoteConfig::Info().lastFetchStatus, RemoteConfig::LastFetchStatus::Failure);
    EXPECT_EQ(RemoteConfig::Info().lastFetchFailureReason,
              RemoteConfig::FetchFailureReason::Throttled);
    EXPECT_GT(RemoteConfig::Info().throttledEndTime, RemoteConfig::Info().fetchTime);
}

}  // namespace
