/*
 * Pins down how song folders are written as text and gathered into one list of roots. Roots are
 * joined with a ':' after each, and reading splits at every ':' and drops the piece after the last
 * one, so text that was written out comes back whole. The stored setting uses the same form and is
 * merged behind the XDG music folder and the flags, without repeats. Variables come from a map, so
 * the machine's own environment has no say.
 */
#include "ownsongs/import/song_drives.h"

#include "platform/engine/log.h"
#include "tests/common/temporary_directory.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

namespace ownsongs {
namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

TEST(SongDrives, TheDriveAnswerIsSplitAtEveryColonAndItsLastPieceIsNotSearched) {
    struct Case {
        const char* answer;
        Strings searched;
    };
    // "/music::" splits into "/music", "" and "". Dropping only the last piece still leaves one
    // empty root in the list.
    const Case cases[] = {
        {"", {}},
        {"/music:", {"/music"}},
        {"/music:/mnt/usb:", {"/music", "/mnt/usb"}},
        // Without the final ':' the last root is the piece that is never searched.
        {"/music:/mnt/usb", {"/music"}},
        {"/music::", {"/music", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        EXPECT_EQ(SearchedDrives(SplitDrives(c.answer)), c.searched);
    }
}

TEST(SongDrives, EachRootIsFollowedByAColonAndARootHoldingOneIsLeftOut) {
    engine::LogCapture log;
    EXPECT_EQ(GetExternalDrives({}), "");
    EXPECT_EQ(GetExternalDrives({"/home/a/Music", "/mnt/usb"}), "/home/a/Music:/mnt/usb:");
    // Written out, "/mnt/c:d" would be read back as the two roots "/mnt/c" and "d", so it is left
    // out and named in the log instead.
    EXPECT_EQ(GetExternalDrives({"/home/a/Music", "/mnt/c:d"}), "/home/a/Music:");
    EXPECT_TRUE(log.Contains("/mnt/c:d"));
}

class Environment {
  public:
    explicit Environment(std::map<std::string, std::string> values) : values_(std::move(values)) {}
    // The returned function keeps a pointer to this object and must not outlive it. A variable
    // that is not in the map reads as an empty string, so unset and empty look the same.
    engine::EnvironmentLookup Lookup() const {
        return [this](const char* name) {
            auto found = values_.find(name);
            return found != values_.end() ? found->second : std::string();
        };
    }

  private:
    std::map<std::string, std::string> values_;
};

TEST(SongDrives, TheXdgMusicDirectoryComesFromTheVariableTheUserDirsFileOrHome) {
    engine::TemporaryDirectory config;
    // The stream is a temporary: the file is written and closed when this statement ends, before
    // any lookup reads it.
    std::ofstream(config.Path() / "user-dirs.dirs")
        << "# written by xdg-user-dirs-update\nXDG_MUSIC_DIR=\"$HOME/Tunes\"\n";
    struct Case {
        const char* what;
        std::map<std::string, std::string> environment;
        fs::path expected;
    };
    // The first case sets HOME as well, so it also shows that the variable wins over the folder
    // below home.
    const Case cases[] = {
        {"the variable", {{"XDG_MUSIC_DIR", "/srv/music"}, {"HOME", "/home/a"}}, "/srv/music"},
        {"user-dirs.dirs",
         {{"HOME", "/home/a"}, {"XDG_CONFIG_HOME", config.Path().string()}},
         "/home/a/Tunes"},
        {"no such file", {{"HOME", "/home/a"}, {"XDG_CONFIG_HOME", "/nowhere"}}, "/home/a/Music"},
        {"no home", {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Environment environment(c.environment);
        EXPECT_EQ(XdgMusicDirectory(environment.Lookup()), c.expected);
    }
}

TEST(SongDrives, MusicRootsAreTheXdgFolderThenTheFlagsThenTheSettingEachOnce) {
    const Environment environment(
        std::map<std::string, std::string>{{"XDG_MUSIC_DIR", "/home/a/Music"}});
    // The flag "/home/a/Music" repeats the XDG folder and the setting's "/mnt/usb" repeats a flag.
    // Each keeps its first place, which leaves "/srv/songs" last.
    EXPECT_EQ(
        MusicRoots({"/mnt/usb", "/home/a/Music"}, "/srv/songs:/mnt/usb:", environment.Lookup()),
        (std::vector<fs::path>{"/home/a/Music", "/mnt/usb", "/srv/songs"}));
}

// A stored setting is outside input: a list of any length costs no more than its length.
TEST(SongDrives, AHundredThousandStoredFoldersAreKeptOnceEachInTheirOrder) {
    const Environment environment(std::map<std::string, std::string>{{"XDG_MUSIC_DIR", "/m"}});
    std::string setting;
    // The second 50,000 entries repeat the first. With "/m" in front, 50,001 roots remain.
    for (int i = 0; i < 100'000; ++i)
        setting += "/d/" + std::to_string(i % 50'000) + ":";
    const std::vector<fs::path> roots = MusicRoots({}, setting, environment.Lookup());
    ASSERT_EQ(roots.size(), 50'001u);
    EXPECT_EQ(roots[1], "/d/0");
    EXPECT_EQ(roots.back(), "/d/49999");
}

}  // namespace
}  // namespace ownsongs
