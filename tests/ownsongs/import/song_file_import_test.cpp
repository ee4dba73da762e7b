/*
 * Runs whole imports on real files in a temporary folder: a file is checked, decoded and analysed,
 * and its tracks are cached by content. The outcome is either a clip with its tracks or an error
 * text fit for the player. The tests cover a cache hit, no cache, a cancelled import, files that
 * must be refused, and one cut short that must still play.
 */
#include "ownsongs/import/song_file_import.h"

#include "platform/engine/log.h"
#include "tests/common/temporary_directory.h"
#include "tests/common/tone_wav.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <functional>

namespace ownsongs {
namespace {

namespace fs = std::filesystem;

class SongFileImportTest : public ::testing::Test {
  protected:
    // 26 s of strikes every half second: 1.15 MB, inside the size window.
    fs::path BeatSong(const char* name = "Beat Song.wav") {
        fs::path path = folder.Path() / "music" / name;
        test_common::WriteBeatWav(path, 26);
        return path;
    }

    // Each call gets fresh progress, so no cancel or earlier state carries over from one import to
    // the next.
    engine::Result<ImportedSong> Import(const fs::path& file, const DecodedCallback& decoded = {}) {
        ImportProgress progress;
        return ImportSongFile(file, cache, progress, decoded);
    }

    engine::LogCapture log;
    engine::TemporaryDirectory folder;
    // Built from the folder's path, so it must stay declared after `folder`. Being optional, it
    // can be reset to import without a cache.
    std::optional<AnalysisCache> cache{AnalysisCache(folder.Path() / "cache")};
};

TEST_F(SongFileImportTest, ASongIsDecodedAnalysedAndItsTracksCachedForTheNextImport) {
    const fs::path file = BeatSong();
    bool decodedFirst = false;
    // Stays false if the callback is never called or is handed no clip, so one flag covers both.
    auto first = Import(file, [&decodedFirst](auto clip) { decodedFirst = clip != nullptr; });
    ASSERT_TRUE(first) << first.error();
    EXPECT_TRUE(decodedFirst);
    EXPECT_FALSE(first.value().fromCache);
    EXPECT_NEAR(first.value().clip->Length(), 26.0, 0.01);
    EXPECT_EQ(first.value().clip->name, "Beat Song");
    // One onset per strike, give or take the first and last.
    EXPECT_NEAR(static_cast<double>(first.value().tracks->onsets.size()), 52, 2);

    // The same bytes under another name: known by their content.
    fs::copy_file(file, folder.Path() / "music" / "Copy.wav");
    auto second = Import(folder.Path() / "music" / "Copy.wav");
    ASSERT_TRUE(second) << second.error();
    EXPECT_TRUE(second.value().fromCache);
    EXPECT_EQ(*second.value().tracks, *first.value().tracks);
    // The cache spares only the analysis as far as the caller can tell: a hit must still bring the
    // full samples along with the tracks.
    EXPECT_EQ(second.value().clip->samples, first.value().clip->samples);
}

TEST_F(SongFileImportTest, WithoutACacheEveryImportAnalyses) {
    cache.reset();
    auto song = Import(BeatSong());
    ASSERT_TRUE(song) << song.error();
    EXPECT_FALSE(song.value().fromCache);
    EXPECT_FALSE(song.value().tracks->onsets.empty());
}

TEST_F(SongFileImportTest, ACancelledImportEndsWithoutTracks) {
    ImportProgress progress;
    // Set before the import starts, which is why the fixture's Import(), with progress of its own,
    // is not used here.
    progress.cancelled = true;
    auto song = ImportSongFile(BeatSong(), cache, progress);
    ASSERT_FALSE(song);
    EXPECT_NE(song.error().find("cancelled"), std::string::npos);
    // The cache object already exists at this point, so this also holds its constructor to making
    // no folder.
    EXPECT_FALSE(fs::exists(folder.Path() / "cache"));
}

// Each bad file is an error naming it; none leads to a run without notes.
TEST_F(SongFileImportTest, BadFilesGiveAnErrorNamingTheFile) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        const char* says;
    };
    auto sized = [](std::uintmax_t bytes, char fill) {
        // Captured by value, because the function is kept in the case table after sized() has
        // returned.
        return [bytes, fill](const fs::path& path) {
            std::ofstream(path) << std::string(bytes, fill);
        };
    };
    // The text file and the silent one are both large enough to pass the size check, so it is the
    // decoder and the analysis that have to refuse them. Nothing is created for "gone.mp3".
    const Case cases[] = {
        {"empty.mp3", sized(0, 'x'), "too small"},
        {"notes.mp3", sized(1'500'000, 'x'), "not audio"},  // a text file renamed
        {"huge.wav", [](const fs::path& p) { test_common::WriteBeatWav(p, 200); }, "too large"},
        {"silence.wav", [](const fs::path& p) { test_common::WriteToneWav(p, 40, 16000, 0); },
         "no beats"},
        {"gone.mp3", [](const fs::path&) {}, "no longer there"},
        // Swapped after the scan listed it.
        {"pipe.mp3", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
         "is not a regular file"},
        {"folder.mp3", [](const fs::path& p) { fs::create_directory(p); },
         "is a folder, not a song file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path path = folder.Path() / c.name;
        c.make(path);
        auto song = Import(path);
        ASSERT_FALSE(song);
        // The player's text must hold the file's name and the reason, but not the path of its
        // folder.
        EXPECT_NE(song.error().find(c.name), std::string::npos) << song.error();
        EXPECT_NE(song.error().find(c.says), std::string::npos) << song.error();
        EXPECT_EQ(song.error().find(folder.Path().string()), std::string::npos)
            << "the folder goes to the log, not to the player: " << song.error();
    }
}

TEST_F(SongFileImportTest, ATruncatedFilePlaysWhatItHolds) {
    const fs::path file = folder.Path() / "cut.wav";
    test_common::WriteBeatWav(file, 40);
    // The cut size stays above the 1,000,000 byte limit, or the file would be refused as too small
    // before it is decoded.
    fs::resize_file(file, 1'200'000);  // the header still promises 40 s
    auto song = Import(file);
    ASSERT_TRUE(song) << song.error();
    // At 44,100 bytes a second the remaining 1,200,000 bytes hold about 27.2 s, and that is the
    // length expected, not the header's 40 s.
    EXPECT_NEAR(song.value().clip->Length(), 1'200'000 / 44100.0, 0.1);
    EXPECT_FALSE(song.value().tracks->onsets.empty());
}

}  // namespace
}  // namespace ownsongs
