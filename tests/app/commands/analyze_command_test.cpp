/*
 * Runs the analyze command in-process on audio files made on the spot and checks its exit code and
 * its two output streams. The fixture gives each test a directory that is created before it and
 * removed after it. Tones are written byte by byte as WAV, or through libsndfile as a FLAC that is
 * then cut short. The command writes its tracks to one string stream and its warnings or errors to
 * the other, which lets the tests check that they stay apart.
 */
#include "app/commands/analyze_command.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <sndfile.h>
#include <nlohmann/json.hpp>

#include "platform/engine/log.h"

namespace {

class AnalyzeCommandTest : public ::testing::Test {
  protected:
    // The test's name is part of the path so that tests running at the same time do not delete
    // each other's files. It can be read here because the fixture is constructed while its test is
    // already current.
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
        // Three seconds give 66150 frames, so 132300 bytes of samples and a RIFF size of 132336.
        const auto frames = static_cast<uint32_t>(seconds * rate);
        std::ofstream file(dir_ / name, std::ios::binary);
        // Copies the bytes in the order the host holds them, which matches the WAV layout on
        // little-endian machines.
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
    // ordered_json keeps the keys as they were printed. The plain json type sorts them by name,
    // which would hide a change of order.
    const nlohmann::ordered_json json = nlohmann::ordered_json::parse(out_.str());
    std::vector<std::string> keys;
    for (const auto& item : json.items())
        keys.push_back(item.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"duration", "tempo", "onsets", "beats", "chromas",
                                              "segments", "volumes"}));
    EXPECT_NEAR(json["duration"].get<double>(), 3.0, 0.01);
    // Guards the index below, which needs at least one entry.
    ASSERT_FALSE(json["chromas"].empty());
    EXPECT_EQ(json["chromas"][0]["note"], 0);  // 440 Hz is A
}

TEST_F(AnalyzeCommandTest, SummaryNamesDurationTempoAndCounts) {
    const std::string wav = WriteToneWav("tone.wav", 3.0);
    ASSERT_EQ(RunAnalyzeCommand(wav, false, out_, err_), 0);
    // The duration is matched with its two decimals; the other fields by label alone, as their
    // values depend on the analysis.
    for (const char* field :
         {"duration: 3.00 s", "tempo:", "onsets:", "beats:", "chromas:", "segments:", "volumes:"}) {
        EXPECT_NE(out_.str().find(field), std::string::npos) << field << " in " << out_.str();
    }
}

TEST_F(AnalyzeCommandTest, ShortAudioGivesEmptyTracks) {
    const std::string wav = WriteToneWav("blip.wav", 0.5);
    // Audio too short to analyse is still a success: the tracks are present but empty.
    ASSERT_EQ(RunAnalyzeCommand(wav, true, out_, err_), 0);
    const nlohmann::json json = nlohmann::json::parse(out_.str());
    EXPECT_TRUE(json["onsets"].empty());
    EXPECT_TRUE(json["volumes"].empty());
}

// A FLAC of a 440 Hz tone, cut to `keep` of its bytes: its header still states the whole length.
std::string WriteCutFlac(const std::filesystem::path& file, double seconds, double keep) {
    // Returns an empty string when the encoder cannot open the file, which the caller checks
    // before going on.
    SF_INFO info{};
    info.channels = 1;
    info.samplerate = 22050;
    info.format = SF_FORMAT_FLAC | SF_FORMAT_PCM_16;
    SNDFILE* flac = sf_open(file.c_str(), SFM_WRITE, &info);
    if (!flac) return {};
    std::vector<float> tone(static_cast<size_t>(seconds * info.samplerate));
    for (size_t i = 0; i < tone.size(); ++i)
        tone[i] = 0.5f * static_cast<float>(std::sin(2 * M_PI * 440 * i / info.samplerate));
    // Counts frames, not samples; the two are equal here because there is one channel.
    sf_writef_float(flac, tone.data(), static_cast<sf_count_t>(tone.size()));
    // Must come before the cut: closing writes out the remaining frames and completes the header
    // with the full length.
    sf_close(flac);
    std::filesystem::resize_file(
        file, static_cast<uintmax_t>(keep * static_cast<double>(std::filesystem::file_size(file))));
    return file.string();
}

TEST_F(AnalyzeCommandTest, DecoderWarningsGoToStderrAndTheTracksToStdout) {
    const std::string flac = WriteCutFlac(dir_ / "cut.flac", 4.0, 0.5);
    ASSERT_FALSE(flac.empty());
    ASSERT_EQ(RunAnalyzeCommand(flac, true, out_, err_), 0) << err_.str();
    const std::string err = err_.str();
    // rfind with position 0 can match at the start alone, so this is a prefix test.
    EXPECT_EQ(err.rfind("warning: audio file " + flac + " is cut short: only the first ", 0), 0u)
        << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    const nlohmann::json json = nlohmann::json::parse(out_.str());
    // Half the bytes of an even 4-second tone decode to roughly 2 seconds. The wide bounds allow
    // for frames lost at the cut, yet exclude the 4 seconds the header states.
    EXPECT_GT(json["duration"].get<double>(), 1.0);
    EXPECT_LT(json["duration"].get<double>(), 3.0);
}

TEST_F(AnalyzeCommandTest, BadFileIsExitCodeTwoWithTheReasonOnStderr) {
    const std::filesystem::path junk = dir_ / "junk.mp3";
    // The unnamed stream is destroyed at the end of the statement, so the text is on disk before
    // the command reads it.
    std::ofstream(junk) << "this is not audio";
    for (const std::string& file : {junk.string(), (dir_ / "missing.wav").string()}) {
        // Fresh streams for each file, so the message of the first cannot satisfy the check for
        // the second.
        std::ostringstream out, err;
        EXPECT_EQ(RunAnalyzeCommand(file, true, out, err), 2);
        EXPECT_TRUE(out.str().empty());
        EXPECT_NE(err.str().find(std::filesystem::path(file).filename().string()),
                  std::string::npos)
            << err.str();
    }
}

}  // namespace
