/*
 * Logs events and user properties through the static Analytics class and reads them back as JSON,
 * one object per line of its file. Open must come first to give it a folder. The class keeps its
 * state for the whole process, so the fixture resets it around each test.
 */
#include "platform/sdk/analytics.h"

#include "tests/common/temporary_directory.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::sdk::Analytics;

class AnalyticsSdkTest : public ::testing::Test {
  protected:
    AnalyticsSdkTest() { Analytics::ResetStaticState(); }
    // This body runs before the members are destroyed, so the reset happens while the folder still
    // exists.
    ~AnalyticsSdkTest() override { Analytics::ResetStaticState(); }

    // Flushes first so that buffered lines are in the file. A missing file gives an empty list,
    // and a broken line throws and fails the test. The ordered JSON type keeps the keys as
    // written, which the order check needs.
    std::vector<nlohmann::ordered_json> Lines() {
        Analytics::Flush();
        std::vector<nlohmann::ordered_json> lines;
        std::ifstream in(folder.Path() / Analytics::kFileName);
        for (std::string line; std::getline(in, line);)
            lines.push_back(nlohmann::ordered_json::parse(line));
        return lines;
    }
    engine::TemporaryDirectory folder;
};

TEST_F(AnalyticsSdkTest, AnEventIsOneLineWithItsTimeNameAndTypedParametersInOrder) {
    Analytics::Open(folder.Path());
    Analytics::LogEvent("song_result", {{"song_id", std::string("orbix")},
                                        {"score", std::int64_t{42}},
                                        {"progress", 37.5},
                                        {"a_b", std::string("x")}});
    Analytics::SetUserProperty("kivo_open_session", "3");
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_GT(lines[0]["time"].get<double>(), 1.7e9);
    EXPECT_EQ(lines[0]["event"], "song_result");
    // Compared as text, so key order and number form both count: 42 must not turn into 42.0.
    EXPECT_EQ(lines[0]["params"].dump(),
              R"({"song_id":"orbix","score":42,"progress":37.5,"a_b":"x"})");
    EXPECT_EQ(lines[1]["user_property"], "kivo_open_session");
    EXPECT_EQ(lines[1]["value"], "3");
}

TEST_F(AnalyticsSdkTest, NothingIsCollectedWhileCollectionIsOff) {
    Analytics::Open(folder.Path());
    int heard = 0;
    Analytics::onEventLogged().Subscribe([&](const std::string&, const auto&) { ++heard; });
    Analytics::SetAnalyticsCollectionEnabled(false);
    Analytics::LogEvent("song_start");
    Analytics::SetUserProperty("kivo_open_session", "1");
    EXPECT_EQ(heard, 0);
    EXPECT_TRUE(Lines().empty());
    Analytics::SetAnalyticsCollectionEnabled(true);
    Analytics::LogEvent("song_start");
    EXPECT_EQ(heard, 1);
    // One line in total: what was logged while collection was off is dropped, not held back until
    // it is on again.
    EXPECT_EQ(Lines().size(), 1u);
}

}  // namespace
