// The desktop's share: where the pictures folder is, and the copy a share leaves there.

#include "platform/sdk/share_sheet.h"

#include "platform/engine/log.h"
#include "tests/common/temporary_directory.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

namespace {

namespace fs = std::filesystem;

// Makes an environment out of a map, so the tests do not depend on the real variables. The lambda
// holds its own copy of the map and so outlives the argument; a name not in the map reads as an
// empty string.
engine::EnvironmentLookup With(const std::map<std::string, std::string>& variables) {
    return [variables](const char* name) {
        auto found = variables.find(name);
        return found != variables.end() ? found->second : std::string();
    };
}

TEST(ShareSheetTest, ThePicturesFolderComesFromTheVariableTheUserDirsFileOrHome) {
    engine::TemporaryDirectory home;
    // The folder exists but user-dirs.dirs does not yet, so the first lookup falls through to
    // Pictures under HOME.
    fs::create_directories(home.Path() / ".config");
    const std::string homeText = home.Path().string();
    EXPECT_EQ(engine::sdk::PicturesDirectory(With({{"HOME", homeText}})).value(),
              home.Path() / "Pictures");
    // The parser has to skip the comment line, drop the quotes and put the given HOME in place of
    // $HOME: with HOME=/tmp/h the result is /tmp/h/Bilder.
    std::ofstream(home.Path() / ".config" / "user-dirs.dirs")
        << "# written by xdg-user-dirs-update\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
    EXPECT_EQ(engine::sdk::PicturesDirectory(With({{"HOME", homeText}})).value(),
              fs::path(homeText + "/Bilder"));
    // The file still names Bilder here, so this shows that the variable goes first.
    EXPECT_EQ(engine::sdk::PicturesDirectory(
                  With({{"HOME", homeText}, {"XDG_PICTURES_DIR", "/elsewhere"}}))
                  .value(),
              fs::path("/elsewhere"));
}

TEST(ShareSheetTest, ASharedFileIsCopiedUnderItsNameAndNamesCannotClimbOut) {
    engine::LogCapture log;
    engine::TemporaryDirectory folder;
    const fs::path file = folder.Path() / "shared img.png";
    std::ofstream(file) << "png";
    // Nothing has created pics yet, so the share must make that folder and the one below it.
    const auto environment = With({{"HOME", folder.Path().string()},
                                   {"XDG_PICTURES_DIR", (folder.Path() / "pics").string()}});
    auto copy = engine::sdk::ShareFile(file, "Dawn 2026-12-24.png", "s", "t", environment);
    ASSERT_TRUE(copy) << copy.error();
    // The copy takes the name passed in, not that of the source file, "shared img.png".
    EXPECT_EQ(copy.value(), folder.Path() / "pics" / "Tidemark" / "Dawn 2026-12-24.png");
    EXPECT_TRUE(fs::exists(copy.value()));
    // Joined as it stands, this name would lead from pics/Tidemark up two levels into the
    // temporary folder itself. The copy has to land in pics/Tidemark all the same.
    auto climbing = engine::sdk::ShareFile(file, "../../x.png", "s", "t", environment);
    ASSERT_TRUE(climbing) << climbing.error();
    EXPECT_EQ(climbing.value().parent_path(), folder.Path() / "pics" / "Tidemark");
    auto missing =
        engine::sdk::ShareFile(folder.Path() / "none.png", "a.png", "s", "t", environment);
    EXPECT_FALSE(missing);
}

TEST(ShareSheetTest, TheCacheFolderIsMadeUnderTheCacheHome) {
    engine::TemporaryDirectory folder;
    // HOME is left out: the cache home alone must be enough, and the call creates the folder it
    // returns.
    auto cache = engine::sdk::CacheDirectory(With({{"XDG_CACHE_HOME", folder.Path().string()}}));
    ASSERT_TRUE(cache);
    EXPECT_EQ(cache.value(), folder.Path() / "tidemark");
    EXPECT_TRUE(fs::is_directory(cache.value()));
}

}  // namespace
