// The headless command end to end, on a small assets folder: a generated song with its note
// file, one packaged painting and the packaged splash shapes.

#include "app/run/headless_run.h"
#include "core/catalogue/catalogue_file.h"
#include "platform/engine/log.h"
#include "platform/engine/preference_store.h"
#include "tests/common/stored_preference.h"
#include "tests/common/temporary_directory.h"
#include "tests/gameplay/midi_bytes.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Creates missing parent folders first, since opening a stream does not. The temporary stream
// closes at the end of the statement, so the file is complete when the function returns.
void WriteFile(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

// Mono 16-bit PCM: a quiet tone, so the analysis has something to find.
std::string ToneWav(double seconds, int rate) {
    // 8 s at 16000 gives 128000 frames, or 256000 bytes of data at two bytes a frame.
    const auto frames = static_cast<std::uint32_t>(seconds * rate);
    std::string data;
    for (std::uint32_t i = 0; i < frames; ++i) {
        const auto sample =
            static_cast<std::int16_t>(3000 * std::sin(2 * 3.14159265 * 440 * i / rate));
        data.push_back(static_cast<char>(sample & 0xFF));
        data.push_back(static_cast<char>((sample >> 8) & 0xFF));
    }
    // Writes a number low byte first, as WAV needs whatever the machine's own byte order: word(16,
    // 2) gives the bytes 16 and 0.
    auto word = [](std::uint32_t value, int bytes) {
        std::string out;
        for (int i = 0; i < bytes; ++i)
            out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
        return out;
    };
    // The RIFF size counts what follows it: 36 bytes of header plus the data, 256036 for the 8 s
    // tone. The format fields are PCM, one channel, the rate, the bytes per second (rate * 2), 2
    // bytes a frame and 16 bits a sample.
    return "RIFF" + word(36 + static_cast<std::uint32_t>(data.size()), 4) + "WAVEfmt " +
           word(16, 4) + word(1, 2) + word(1, 2) + word(static_cast<std::uint32_t>(rate), 4) +
           word(static_cast<std::uint32_t>(rate) * 2, 4) + word(2, 2) + word(16, 2) + "data" +
           word(static_cast<std::uint32_t>(data.size()), 4) + data;
}

// Builds its own assets folder for each test and keeps the options that point at it. Tests change
// the options before the run, and the temporary folder holds both the assets and the data, so no
// progress carries over between tests.
class HeadlessRunTest : public ::testing::Test {
  protected:
    HeadlessRunTest() {
        const fs::path packaged = TIDEMARK_SOURCE_ASSETS;
        const fs::path assets = folder.Path() / "assets";
        fs::create_directories(assets / "paintings");
        fs::copy_file(packaged / "paintings" / "DawnHills.png",
                      assets / "paintings" / "DawnHills.png");
        fs::copy(packaged / "splashes", assets / "splashes");
        fs::copy(packaged / "config", assets / "config");
        // With a single painting in the list, the tests know which one a finished run completes:
        // DawnHills.
        WriteFile(assets / "data" / "paintings.json", R"({"paintings": [{"img": "DawnHills"}]})");
        // The song's files are tied together by the name TestTone: the note file and the WAV
        // written below must keep it.
        WriteFile(assets / "data" / "songs.json",
                  R"({"songs": [{"title": "Test Tone", "fileName": "TestTone"}]})");
        WriteFile(assets / "data" / "catalogue.json",
                  R"({"songs": [{"name": "Test Tone", "level": 3, "id": "song_test_tone", "type": 0,
                      "songLink": "songs/TestTone.wav", "fileName": "TestTone"}], "version": 1})");
        const std::vector<std::uint8_t> notes = gameplay_test::QuarterNotes(12);  // 0 to 5.5 s
        WriteFile(assets / "StreamingAssets" / "TestTone.bin",
                  std::string(notes.begin(), notes.end()));
        // The tone lasts 8 s, so it outlives the last note at 5.5 s.
        WriteFile(assets / "songs" / "TestTone.wav", ToneWav(8, 16000));
        options.song = "Test Tone";
        options.assetsDir = assets;
        // The path is set but the folder is not created, because one test checks that a refused
        // song leaves it absent.
        options.dataDir = folder.Path() / "data";
    }

    // Suits runs that print a report, whether they succeed or fail. Parsing throws on empty
    // output, so tests that expect none call RunHeadless themselves.
    nlohmann::json Run(int exitCode = 0) {
        std::ostringstream out;
        EXPECT_EQ(RunHeadless(options, out, err), exitCode) << err.str();
        return nlohmann::json::parse(out.str());
    }

    fs::path StoreFile() const { return *options.dataDir / engine::PreferenceStore::kFileName; }

    // A store from an earlier session, closed.
    void StoreEarlierProgress(const std::string& completedArts) {
        fs::create_directories(*options.dataDir);
        engine::Result<engine::PreferenceStore> store =
            engine::PreferenceStore::Open(*options.dataDir);
        ASSERT_TRUE(store.ok());
        // A value that can be recognised later, to show that a failed run left the store as it
        // was.
        store.value().SetInt("Gold", 4242);
        store.value().SetString("CompletedArts", completedArts);
    }

    engine::LogCapture log;
    engine::TemporaryDirectory folder;
    HeadlessRunOptions options;
    std::ostringstream err;
};

// Leaves the options at their defaults, which play perfectly: all 12 notes must be spawned, hit
// and turned into a splash.
TEST_F(HeadlessRunTest, PerfectRunReportsTheWholeSong) {
    const nlohmann::json report = Run();
    EXPECT_EQ(report["song"], "Test Tone");
    EXPECT_EQ(report["notes"], 12);
    EXPECT_EQ(report["spawned"], 12);
    EXPECT_EQ(report["hits"], 12);
    EXPECT_EQ(report["misses"], 0);
    EXPECT_EQ(report["stars"], 3);
    EXPECT_EQ(report["splashes"], 12);
    EXPECT_EQ(report["paintingUncovered"], true);
    EXPECT_EQ(report["progressSaved"], true);
    EXPECT_FALSE(report.contains("unsavedPrefs"));
    // Names are appended with a comma in front, so even the first entry of an empty list starts
    // with one.
    EXPECT_EQ(report["prefs"]["CompletedArts"], ",DawnHills");
    EXPECT_EQ(report["prefs"]["LastSong"], "Test Tone");
    EXPECT_EQ(report["events"],
              (nlohmann::json{"song_start", "song_ap", "song_result", "song_end"}));
    EXPECT_LE(report["sync"]["maxMs"].get<double>(), 40.0);
    EXPECT_GT(report["audioSeconds"].get<double>(), 5.5);
}

TEST_F(HeadlessRunTest, MissBotDeclinedEndsAfterOneDeath) {
    options.autoplay = "miss";
    const nlohmann::json report = Run();
    EXPECT_EQ(report["deaths"], 1);
    EXPECT_EQ(report["continues"], 0);
    // The run stops at the third miss of 12 notes with its one death and no continue. The painting
    // is therefore not completed, and its key is not even present in the report.
    EXPECT_EQ(report["misses"], 3);
    EXPECT_EQ(report["paintingUncovered"], false);
    EXPECT_FALSE(report["prefs"].contains("CompletedArts"));
}

TEST_F(HeadlessRunTest, ProgressThatCannotBeSavedIsReportedAndFailsTheRun) {
    StoreEarlierProgress(",Harbor");
    // Another program holds the write lock for the whole run: every flush fails.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(StoreFile().c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once, but others may still read. The run can
    // therefore open the store and load the earlier progress, and fails when it tries to write.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    // Exit code 1, yet the report must still be printed, since it names what was not saved.
    const nlohmann::json report = Run(1);
    // Released after the run has returned, so that its last attempt to save meets the lock too.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    EXPECT_EQ(report["progressSaved"], false);
    const auto unsaved = report["unsavedPrefs"].get<std::vector<std::string>>();
    // Searches for single keys, because other preferences the run changed may be in the list as
    // well.
    EXPECT_NE(std::find(unsaved.begin(), unsaved.end(), "CompletedArts"), unsaved.end());
    EXPECT_NE(std::find(unsaved.begin(), unsaved.end(), "DawnHills"), unsaved.end());
    // The file still has the earlier list, without the DawnHills this run completed.
    EXPECT_EQ(test_common::StoredPreference(StoreFile(), "CompletedArts"), ",Harbor");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "cannot save preference store"));
}

TEST_F(HeadlessRunTest, StoredTextThatIsNotUtf8IsReplacedInTheReport) {
    // The literal is split because a hex escape takes in every hex digit that follows: the b of
    // bor would otherwise become part of \xfe.
    StoreEarlierProgress(
        ",Har\xff\xfe"
        "bor");
    const nlohmann::json report = Run();
    // The bytes FF and FE cannot occur in UTF-8, so each becomes one U+FFFD. JSON text has to be
    // valid UTF-8, so the raw bytes could not go into the report.
    EXPECT_EQ(report["prefs"]["CompletedArts"],
              ",Har\uFFFD\uFFFD"
              "bor,DawnHills");
    // The store keeps the bytes it was given.
    EXPECT_EQ(test_common::StoredPreference(StoreFile(), "CompletedArts"),
              ",Har\xff\xfe"
              "bor,DawnHills");
}

TEST_F(HeadlessRunTest, StoreThatCannotBeOpenedFailsTheRunAndIsKept) {
    StoreEarlierProgress(",Harbor");
    fs::create_directory(StoreFile().string() + "-wal");  // SQLite cannot open its log
    std::ostringstream out;
    EXPECT_EQ(RunHeadless(options, out, err), 1);
    EXPECT_TRUE(out.str().empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "cannot open preference store " + StoreFile().string() + ": "));
    // The folder has to go before the store can be opened again to check its contents.
    fs::remove(StoreFile().string() + "-wal");
    // The integer comes back as text from this helper.
    EXPECT_EQ(test_common::StoredPreference(StoreFile(), "Gold"), "4242");
    EXPECT_EQ(test_common::StoredPreference(StoreFile(), "CompletedArts"), ",Harbor");
}

TEST_F(HeadlessRunTest, UnknownSongOrModeIsBadInput) {
    std::ostringstream out;
    options.song = "Nothing";
    // Exit code 2 marks bad input, apart from the 1 of a run that failed.
    EXPECT_EQ(RunHeadless(options, out, err), 2);
    // The text is compared whole, so this check must come before the next call, which writes to
    // the same stream.
    EXPECT_EQ(err.str(),
              "tidemark: --song \"Nothing\": expected a song's name or id (in any case): "
              "Test Tone\n");
    EXPECT_FALSE(fs::exists(*options.dataDir)) << "nothing opens for a bad song";
    // A valid name in another case, so the second refusal can come from the autoplay mode alone.
    options.song = "test tone";
    options.autoplay = "sloppy:2";
    EXPECT_EQ(RunHeadless(options, out, err), 2);
    EXPECT_TRUE(out.str().empty());
}

TEST_F(HeadlessRunTest, AReportThatCannotBeWrittenFailsTheRunNamingTheFile) {
    // Half a second is enough, as the test is about writing the report and not about its contents.
    options.seconds = 0.5;
    // On Linux this device can be opened, but each write to it fails with no space left. The
    // failure thus comes while writing and not on opening.
    options.report = "/dev/full";
    std::ostringstream out;
    EXPECT_EQ(RunHeadless(options, out, err), 1);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "/dev/full: cannot write the report (No space left"))
        << "the report's write error";
}

// Every built-in song, whole, at 10 fps: the bot sees a drop on the line a frame before the
// paddle must leave for the next, and the closest notes in different lanes (0.26 s) are more
// than two frames apart.
std::vector<std::string> BuiltInSongs() {
    std::vector<std::string> names;
    // The list is built while the tests are being registered, when no fixture and no capture of
    // its own exists yet.
    engine::LogCapture quiet;
    auto catalogue = ReadCatalogue(fs::path(TIDEMARK_SOURCE_ASSETS) / "data" / "catalogue.json");
    if (!catalogue) return names;
    for (const auto& song : catalogue.value()) {
        // Songs without a link are left out of the suite.
        if (!song->songLink.empty()) names.push_back(song->Name());
    }
    return names;
}

// Uses the packaged assets instead of the small folder above, with a fresh data folder for each
// song.
class BuiltInSongTest : public ::testing::TestWithParam<std::string> {
  protected:
    engine::LogCapture log;
    engine::TemporaryDirectory folder;
};

TEST_P(BuiltInSongTest, PerfectBotBatsEveryDropOnItsNoteAtTenFramesASecond) {
    HeadlessRunOptions options;
    options.song = GetParam();
    options.framesPerSecond = 10;
    options.assetsDir = TIDEMARK_SOURCE_ASSETS;
    options.dataDir = folder.Path();
    std::ostringstream out, err;
    // Stops here on failure, because there may be no report to parse.
    ASSERT_EQ(RunHeadless(options, out, err), 0) << err.str();
    const nlohmann::json report = nlohmann::json::parse(out.str());
    // Compared with the report's own note count, so the test needs no numbers for each song.
    EXPECT_EQ(report["spawned"], report["notes"]);
    EXPECT_EQ(report["hits"], report["notes"]);
    EXPECT_EQ(report["misses"], 0);
    EXPECT_EQ(report["deaths"], 0);
    EXPECT_EQ(report["stars"], 3);
    // Launched at the first physics step at or past its note, each then flies its time exactly.
    EXPECT_LT(report["sync"]["maxMs"].get<double>(), 20.5);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, BuiltInSongTest, ::testing::ValuesIn(BuiltInSongs()),
                         [](const ::testing::TestParamInfo<std::string>& param) {
                             std::string name = param.param;
                             // GoogleTest does not accept spaces in a parameter's name: Tin Roof
                             // Rain becomes TinRoofRain. Names must still differ once the spaces
                             // are gone.
                             std::erase(name, ' ');
                             return name;
                         });

}  // namespace

namespace {

// Reads one JSON value per line; a blank or cut-off line makes the parser throw. A file that
// cannot be opened gives an empty list.
std::vector<nlohmann::json> JsonLines(const fs::path& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        lines.push_back(nlohmann::json::parse(line));
    return lines;
}

TEST_F(HeadlessRunTest, TheRunsGameSideEventsAreLinesOfTheAnalyticsFile) {
    Run();
    std::vector<std::string> names;
    for (const nlohmann::json& line : JsonLines(*options.dataDir / "analytics.jsonl"))
        names.push_back(line["event"]);
    // The run's own, then the result screen's.
    names.resize(4);
    EXPECT_EQ(names,
              (std::vector<std::string>{"song_start", "song_ap", "song_result", "song_end"}));
    const nlohmann::json start = JsonLines(*options.dataDir / "analytics.jsonl").front();
    EXPECT_EQ(start["params"]["song_id"], "song_test_tone");
    // The catalogue holds the level as the number 3, while the event carries it as text.
    EXPECT_EQ(start["params"]["level"], "3");
    EXPECT_EQ(start["params"]["type_song"], "song_list");
}

TEST_F(HeadlessRunTest, AnAnalyticsFileThatCannotBeWrittenCostsOneWarningNotTheRun) {
    // A folder cannot be opened for writing as a file, so the events have nowhere to go.
    fs::create_directories(*options.dataDir / "analytics.jsonl");  // a folder in its place
    const nlohmann::json report = Run();
    EXPECT_EQ(report["stars"], 3);
    size_t analyticsWarnings = 0;
    for (const engine::LogLine& line : log.Lines()) {
        if (line.level == engine::LogLevel::Warning &&
            line.text.find("analytics.jsonl") != std::string::npos)
            ++analyticsWarnings;
    }
    // The run sends several events, so a single warning shows that the failure is not logged again
    // for each of them.
    EXPECT_EQ(analyticsWarnings, 1u);
}

}  // namespace
