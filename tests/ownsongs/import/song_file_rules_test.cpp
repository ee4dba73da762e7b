/*
 * Checks the rules that decide whether a file counts as a song and what name it is shown under.
 * Size, extension and display name are tested first as plain functions of a number or a text, with
 * no file behind them. SongFileProblem then applies such rules to real files and answers with an
 * empty text for one that can be imported, or else with the start of a sentence about what is
 * wrong.
 */
#include "ownsongs/import/song_file_rules.h"

#include "tests/common/temporary_directory.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>

namespace ownsongs {
namespace {

namespace fs = std::filesystem;

TEST(SongFileRules, OnlyFilesOfMoreThanAMillionAndAtMost6999999BytesAreSongs) {
    struct Case {
        std::uintmax_t bytes;
        bool song;
    };
    // Both limits are tried on either side, one byte apart, so a '>' turned into '>=' shows up at
    // once.
    const Case cases[] = {{0, false},        {1'000'000, false}, {1'000'001, true},
                          {6'999'999, true}, {7'000'000, false}, {700'000'000, false}};
    for (const Case& c : cases)
        EXPECT_EQ(InSongSizeWindow(c.bytes), c.song) << c.bytes;
}

TEST(SongFileRules, SongExtensionsAreTheDecodersInAnyLetterCase) {
    for (const char* name : {"a.mp3", "b.MP3", "c.ogg", "d.opus", "e.flac", "f.Wav"})
        EXPECT_TRUE(HasSongExtension(name)) << name;
    // Only the part after the last dot counts, so "d.mp3.part" is no song, and a bare "mp3" has no
    // extension at all.
    for (const char* name : {"a.mp3x", "b.m4a", "c.txt", "mp3", "d.mp3.part"})
        EXPECT_FALSE(HasSongExtension(name)) << name;
}

TEST(SongFileRules, TheListShowsTheFileNameWithoutItsExtension) {
    struct Case {
        const char* path;
        const char* fileName;
        const char* shown;
    };
    // Both '/' and '\\' separate folders, whatever the platform, and only the last extension is
    // cut off: "two.dots.mp3.ogg" keeps its ".mp3".
    const Case cases[] = {
        {"/music/song.mp3", "song.mp3", "song"},
        {"C:\\Music\\album\\song.one.mp3", "song.one.mp3", "song.one"},
        {"/music/two.dots.mp3.ogg", "two.dots.mp3.ogg", "two.dots.mp3"},
        {"/music/.hidden.ogg", ".hidden.ogg", ".hidden"},
        {"/music/mixed\\sep/Track 01.flac", "Track 01.flac", "Track 01"},
        {"plain.ogg", "plain.ogg", "plain"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SongFileName(c.path), c.fileName);
        EXPECT_EQ(SongDisplayName(c.path), c.shown);
    }
}

TEST(SongFileRules, AFileToImportIsCheckedAgainWhenItIsImported) {
    engine::TemporaryDirectory folder;
    auto file = [&folder](const char* name, std::uintmax_t bytes) {
        fs::path path = folder.Path() / name;
        // One byte creates the file and resize_file stretches it to the wanted size. What it holds
        // is not audio, yet "fine.mp3" has no problem: the content is not judged here.
        std::ofstream(path).put('x');
        fs::resize_file(path, bytes);
        return path;
    };
    // The size window's edges, as the list shows them.
    struct Case {
        const char* name;
        std::uintmax_t bytes;
        const char* problem;  // its start; empty: importable
    };
    const Case cases[] = {{"fine.mp3", 2'000'000, ""},
                          {"small.mp3", 1000, "is too small"},
                          {"million.mp3", 1'000'000, "is too small"},
                          {"least.mp3", 1'000'001, ""},
                          {"most.ogg", 6'999'999, ""},
                          {"seven.ogg", 7'000'000, "is too large"},
                          {"huge.wav", 80'000'000, "is too large"},
                          {"notes.txt", 2'000'000, "is not a song"}};
    for (const Case& c : cases) {
        const std::string problem = SongFileProblem(file(c.name, c.bytes));
        // Compares only the start of the text. An empty expectation matches any text here, so the
        // next check is the one that tells importable files from refused ones.
        EXPECT_EQ(problem.substr(0, std::string_view(c.problem).size()), c.problem) << c.name;
        EXPECT_EQ(problem.empty(), *c.problem == '\0') << c.name << ": " << problem;
    }
    EXPECT_EQ(SongFileProblem(folder.Path() / "gone.mp3"), "is no longer there");
    fs::create_directory(folder.Path() / "folder.mp3");
    EXPECT_EQ(SongFileProblem(folder.Path() / "folder.mp3"), "is a folder, not a song file");
    // Opening a pipe for reading waits until something writes to it, so the answer has to come
    // from the file's type.
    ASSERT_EQ(::mkfifo((folder.Path() / "pipe.mp3").c_str(), 0644), 0);
    EXPECT_EQ(SongFileProblem(folder.Path() / "pipe.mp3"), "is not a regular file");
}

}  // namespace
}  // namespace ownsongs
