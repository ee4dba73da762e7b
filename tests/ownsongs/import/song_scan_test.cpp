/*
 * Builds folder trees under a temporary "Music" folder and checks what ScanForSongs reports for
 * them. Scan collects the file names in the order the callback receives them and leaves the counts
 * in `outcome`, so a test can look at both after one call. `stop` is handed to every scan and
 * keeps its value between them. The root comes into being with the first File call, so a test that
 * makes no file scans a missing root.
 */
#include "ownsongs/import/song_scan.h"

#include "platform/engine/log.h"
#include "tests/common/temporary_directory.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>

namespace ownsongs {
namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

class SongScanTest : public ::testing::Test {
  protected:
    // A file of `bytes` bytes that takes no room on the disk.
    fs::path File(const fs::path& relative, std::uintmax_t bytes = 2'000'000) {
        fs::path path = root() / relative;
        fs::create_directories(path.parent_path());
        std::ofstream(path).put('x');
        fs::resize_file(path, bytes);
        return path;
    }

    // The names start afresh with each call, and `outcome` is overwritten by it.
    Strings Scan(size_t maxFiles = kMaxScannedFiles) {
        Strings found;
        outcome = ScanForSongs(
            {root().string()}, [&found](const FoundSong& song) { found.push_back(song.fileName); },
            stop, maxFiles);
        return found;
    }

    fs::path root() const { return folder.Path() / "Music"; }

    engine::LogCapture log;
    engine::TemporaryDirectory folder;
    std::atomic<bool> stop{false};
    ScanOutcome outcome;
};

TEST_F(SongScanTest, FindsSongsInTheSizeWindowInNameOrderFilesBeforeSubfolders) {
    File("b.mp3");
    File("a.ogg");
    File("album/c.flac");
    File("album/deeper/d.wav");
    File("1000000.mp3", 1'000'000);
    File("6999999.mp3", 6'999'999);
    File("7000000.mp3", 7'000'000);
    File("cover.jpg");
    // Digits sort before letters, so "6999999.mp3" leads. The files of exactly 1,000,000 and
    // 7,000,000 bytes are left out, as is the picture.
    EXPECT_EQ(Scan(), (Strings{"6999999.mp3", "a.ogg", "b.mp3", "c.flac", "d.wav"}));
    // All eight files count as seen, including the three that are no songs.
    EXPECT_EQ(outcome.filesSeen, 8u);
    EXPECT_FALSE(outcome.stoppedAtLimit);
}

TEST_F(SongScanTest, ALinkLoopIsEnteredOnceAndALinkedFolderIsSearched) {
    File("album/song.mp3");
    File("../Elsewhere/linked.mp3");  // outside the root, reached through a link only
    // This link leads back to the root. Followed each time it is met, it would report song.mp3
    // over and over.
    fs::create_directory_symlink(root(), root() / "album" / "loop");
    fs::create_directory_symlink(folder.Path() / "Elsewhere", root() / "shortcut");
    // The folder "album" comes before the link "shortcut", hence this order.
    EXPECT_EQ(Scan(), (Strings{"song.mp3", "linked.mp3"}));
}

TEST_F(SongScanTest, AMissingRootFindsNothingAndSaysNothing) {
    EXPECT_TRUE(Scan().empty());
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SongScanTest, AFolderThatCannotBeReadIsSkippedWithOneLogLine) {
    // Permissions do not keep the superuser out, so the locked folder would be read and the test
    // would fail.
    if (geteuid() == 0) GTEST_SKIP() << "root reads every folder";
    File("open/song.mp3");
    File("locked/hidden.mp3");
    fs::permissions(root() / "locked", fs::perms::none);
    EXPECT_EQ(Scan(), Strings{"song.mp3"});
    // Given back before the checks end, so that the temporary folder can be emptied and removed.
    fs::permissions(root() / "locked", fs::perms::owner_all);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, (root() / "locked").string()));
}

TEST_F(SongScanTest, TheSearchStopsAtItsFileLimitAndWhenTold) {
    for (int i = 0; i < 10; ++i)
        File("song" + std::to_string(i) + ".mp3");
    // Every file here is a song, so the files seen and the songs found are the same four.
    EXPECT_EQ(Scan(4).size(), 4u);
    EXPECT_TRUE(outcome.stoppedAtLimit);
    EXPECT_EQ(outcome.filesSeen, 4u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "stopped after 4 files"));
    stop = true;
    EXPECT_TRUE(Scan().empty());
}

TEST_F(SongScanTest, FiftyThousandSmallFilesEndTheSearchAtTheLimit) {
    fs::create_directories(root() / "many");
    // `<=` makes one file more than the limit. They are empty, so none is a song: the limit counts
    // files seen, not songs found.
    for (size_t i = 0; i <= kMaxScannedFiles; ++i)
        std::ofstream empty(root() / "many" / (std::to_string(i) + ".mp3"));
    // Sorts after "many" and would be found if the search went on past the limit.
    File("zz/after.mp3");
    EXPECT_TRUE(Scan().empty());
    EXPECT_TRUE(outcome.stoppedAtLimit);
    EXPECT_EQ(outcome.filesSeen, kMaxScannedFiles);
}

}  // namespace
}  // namespace ownsongs
