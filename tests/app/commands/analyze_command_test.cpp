#include "app/commands/analyze_command.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/engine/log.h"

namespace {

class AnalyzeCommandTest : public ::testing::Test {
  protected:
    std::filesystem::path dir_ =
        std::filesystem::temp_directory_path() /
        ("tidemark_analyze_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::ostringstream out_, err_;
    engine::LogCapture quiet_;

    void SetUp() override { std::filesystem::create_directories(dir_); }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // A mono 16-bit WAV of a 440 Hz tone.
    std::string WriteToneWav(const std::string& name, double seconds) {
        const int rate = 22050;
        const auto frames = static_cast<uint32_t>(seconds * rate);
        std::ofstream file(dir_ / name, std::ios::binary);
        auto put32 = [&](uint32_t v) { file.write(reinterpret_cast<const char*>(&v), 4); };
        auto put16 = [&](uint16_t v) { file.write(reinterpret_cast<const char*>(&v), 2); };
        file.write("RIFF", 4);
        put32(36 + frames * 2);
        file.write("WAVEfmt ", 8);
        put32(16);
        put16(1);
        put16(1);
        put32(rate);
        put32(rate * 2);
        put16(2);
        put16(16);
        file.write("data", 4);
        put32(frames * 2);
        for (uint32_t i = 0; i < frames; ++i)
            put16(static_cast<uint16_t>(
                static_cast<int16_t>(10000 * std::sin(2 * M_PI * 440 * i / rate))));
        return (dir_ / name).string();
    }
};

TEST_F(AnalyzeCommandTest, JsonHasEveryTrackInTheDocumentedOrder) {
    const std::string wav = WriteToneWav("tone.wav", 3.0);
    ASSERT_EQ(RunAnalyzeCommand(wav, true, out_, err_), 0) << err_.str();
    const nlohmann::ordered_json json = nlohmann::ordered_json::parse(out_.str());
    std::vector<std::string> keys;
    for (const auto& item : json.items())
        keys.push_back(item.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"duration", "tempo", "onsets", "beats", "chromas",
                                              "segments", "volumes"}));
    EXPECT_NEAR(json["duration"].get<double>(), 3.0, 0.01);
    ASSERT_FALSE(json["chromas"].empty());
    EXPECT_EQ(json["chromas"][0]["note"], 0);  // 440 Hz is A
}

TEST_F(AnalyzeCommandTest, SummaryNamesDurationTempoAndCounts) {
    const std::string wav = WriteToneWav("tone.wav", 3.0);
    ASSERT_EQ(RunAnalyzeCommand(wav, false, out_, err_), 0);
    for (const char* field :
         {"duration: 3.00 s", "tempo:", "onsets:", "beats:", "chromas:", "segments:", "volumes:"}) {
        EXPECT_NE(out_.str().find(field), std::string::npos) << field << " in " << out_.str();
    }
}

TEST_F(AnalyzeCommandTest, ShortAudioGivesEmptyTracks) {
    const std::string wav = WriteToneWav("blip.wav", 0.5);
    ASSERT_EQ(RunAnalyzeCommand(wav, true, out_, err_), 0);
    const nlohmann::json json = nlohmann::json::parse(out_.str());
    EXPECT_TRUE(json["onsets"].empty());
    EXPECT_TRUE(json["volumes"].empty());
}

TEST_F(AnalyzeCommandTest, BadFileIsExitCodeTwoWithTheReasonOnStderr) {
    const std::filesystem::path junk = dir_ / "junk.mp3";
    std::ofstream(junk) << "this is not audio";
    for (const std::string& file : {junk.string(), (dir_ / "missing.wav").string()}) {
        std::ostringstream out, err;
        EXPECT_EQ(RunAnalyzeCommand(file, true, out, err), 2);
        EXPECT_TRUE(out.str().empty());
        EXPECT_NE(err.str().find(std::filesystem::path(file).filename().string()),
                  std::string::npos)
            << err.str();
    }
}

}  // namespace
