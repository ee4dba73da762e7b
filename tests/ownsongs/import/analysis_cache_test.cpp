/*
 * Checks how the analysis of an own song is kept on disk under a hash of the song's bytes. Store
 * writes the tracks to the file EntryFor names and Find reads them back. Some tests put bad
 * content there, through Store or straight into the file, and expect Find to return nothing, so
 * that the song is analysed again. Trouble with the files ends in the log and not in a failure for
 * the caller.
 */
#include "ownsongs/import/analysis_cache.h"

#include "platform/analysis/analyzer.h"
#include "platform/engine/log.h"
#include "tests/common/temporary_directory.h"

#include <gtest/gtest.h>

#include <fstream>

namespace ownsongs {
namespace {

namespace fs = std::filesystem;
using engine::analysis::AnalysisTracks;

// The span points into the caller's string and must not outlive it. A temporary argument lasts
// until the end of the full expression, which covers the hash call.
std::span<const std::byte> Bytes(const std::string& text) {
    return std::as_bytes(std::span(text.data(), text.size()));
}

// Tracks that pass Find's checks, with onsets, beats and chromas all filled so that the round trip
// has something to lose in each.
AnalysisTracks SomeTracks() {
    AnalysisTracks tracks;
    tracks.duration = 12.5f;
    tracks.tempo = 120;
    tracks.onsets = {{0.5f, 0.8f}, {1.0f, 0.6f}};
    tracks.beats = {0.5f, 1.0f};
    tracks.chromas = {{0, 0.5f, 3}};
    return tracks;
}

TEST(ContentHash, TheSameBytesGiveTheSameHashAndOneChangedByteAnother) {
    // The 64-bit FNV-1a of "a", as published with the algorithm.
    EXPECT_EQ(ContentHash(Bytes("a")), 0xaf63dc4c8601ec8cull);
    EXPECT_EQ(ContentHash(Bytes("song bytes")), ContentHash(Bytes("song bytes")));
    EXPECT_NE(ContentHash(Bytes("song bytes")), ContentHash(Bytes("song bytez")));
}

TEST(AnalysisCache, StoredTracksAreFoundByTheirHashAndTheAnalysersVersion) {
    engine::TemporaryDirectory folder;
    // The folder does not exist yet: Store has to create it.
    const AnalysisCache cache(folder.Path() / "cache");
    EXPECT_FALSE(cache.Find(42));
    cache.Store(42, SomeTracks());
    EXPECT_EQ(cache.Find(42), SomeTracks());
    EXPECT_FALSE(cache.Find(43));
    // 42 is 2a in hexadecimal, padded to the 16 digits of a 64-bit hash. With the version in the
    // name, entries of another analyser version are not found.
    EXPECT_EQ(cache.EntryFor(42).filename().string(),
              "000000000000002a-v" + std::to_string(engine::analysis::kAnalyzerVersion) + ".json");
    // Nothing half-written is left beside the entry.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path() / "cache"), {}), 1);
}

TEST(AnalysisCache, ADamagedEntryCountsAsMissingWithOneLogLine) {
    engine::TemporaryDirectory folder;
    engine::LogCapture log;
    const AnalysisCache cache(folder.Path());
    // Cut-off JSON, an object that lacks the other fields, and valid JSON of the wrong kind.
    for (const char* damage : {"{\"duration\": 1", "{\"duration\": 1}", "[1, 2]"}) {
        std::ofstream(cache.EntryFor(7), std::ios::trunc) << damage;
        EXPECT_FALSE(cache.Find(7)) << damage;
    }
    EXPECT_TRUE(log.Contains(cache.EntryFor(7).string()));
}

// An entry without onsets would keep its song from ever importing; one with an onset past any
// clip would give a run that never ends.
TEST(AnalysisCache, StoredTracksNoAnalysisCouldMakeAreAnalysedAgain) {
    engine::TemporaryDirectory folder;
    engine::LogCapture log;
    const AnalysisCache cache(folder.Path());
    const auto with = [](std::vector<engine::analysis::Onset> onsets) {
        AnalysisTracks tracks = SomeTracks();
        tracks.onsets = std::move(onsets);
        return tracks;
    };
    // No onsets, one absurdly late, one before the start, and one at 1801 s. With the 1799 s
    // accepted below, the last brackets the limit between the two. The limit does not come from
    // the tracks' own duration, which is 12.5 s throughout.
    const AnalysisTracks cases[] = {with({}), with({{0.5f, 1}, {1e30f, 1}}), with({{-3, 1}}),
                                    with({{0.5f, 1}, {1801, 1}})};
    for (const AnalysisTracks& tracks : cases) {
        cache.Store(9, tracks);
        EXPECT_FALSE(cache.Find(9)) << tracks.onsets.size();
    }
    // One warning for each rejected entry, and none from storing them.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 4u);
    cache.Store(9, with({{0.5f, 1}, {1799, 1}}));
    EXPECT_TRUE(cache.Find(9));
}

TEST(AnalysisCache, AFolderThatCannotBeWrittenCostsALogLineNotTheImport) {
    engine::TemporaryDirectory folder;
    engine::LogCapture log;
    { std::ofstream blocker(folder.Path() / "file"); }  // a file where the folder would go
    // A path that leads through a plain file cannot be created, whatever rights the user running
    // the test has.
    const AnalysisCache cache(folder.Path() / "file" / "cache");
    cache.Store(1, SomeTracks());
    EXPECT_FALSE(cache.Find(1));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "could not be stored"));
}

}  // namespace
}  // namespace ownsongs
