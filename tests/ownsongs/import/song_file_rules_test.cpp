#include "ownsongs/import/song_file_rules.h"

#include "tests/common/temporary_directory.h"

#include <gtest/gtest.h>

#include <fstream>

namespace ownsongs {
namespace {

namespace fs = std::filesystem;

TEST(SongFileRules, OnlyFilesOfMoreThanAMillionAndAtMost6999999BytesAreSongs) {
    struct Case {
        std::uintmax_t bytes;
        bool song;
    };
    const Case cases[] = {{0, false},        {1'000'000, false}, {1'000'001, true},
                          {6'999'999, true}, {7'000'000, false}, {700'000'000, false}};
    for (const Case& c : cases)
        EXPECT_EQ(InSongSizeWindow(c.bytes), c.song) << c.bytes;
}

TEST(SongFileRules, SongExtensionsAreTheDecodersInAnyLetterCase) {
    for (const char* name : {"a.mp3", "b.MP3", "c.ogg", "d.opus", "e.flac", "f.Wav"})
        EXPECT_TRUE(HasSongExtension(name)) << name;
    for (const char* name : {"a.mp3x", "b.m4a", "c.txt", "mp3", "d.mp3.part"})
        EXPECT_FALSE(HasSongExtension(name)) << name;
}

TEST(SongFileRules, TheListShowsTheFileNameUpToItsFirstDot) {
    struct Case {
        const char* path;
        const char* fileName;
        const char* shown;
    };
    const Case cases[] = {
        {"/music/song.mp3", "song.mp3", "song"},
        {"C:\\Music\\album\\song.one.mp3", "song.one.mp3", "song"},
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
        std::ofstream(path).put('x');
        fs::resize_file(path, bytes);
        return path;
    };
    EXPECT_EQ(SongFileProblem(file("fine.mp3", 2'000'000)), "");
    EXPECT_NE(SongFileProblem(file("small.mp3", 1000)).find("too small"), std::string::npos);
    EXPECT_NE(SongFileProblem(file("huge.wav", 80'000'000)).find("too large"), std::string::npos);
    EXPECT_NE(SongFileProblem(file("notes.txt", 2'000'000)).find("not a song"), std::string::npos);
    EXPECT_EQ(SongFileProblem(folder.Path() / "gone.mp3"), "is no longer there");
    fs::create_directory(folder.Path() / "folder.mp3");
    EXPECT_EQ(SongFileProblem(folder.Path() / "folder.mp3"), "is not a file");
}

}  // namespace
}  // namespace ownsongs
