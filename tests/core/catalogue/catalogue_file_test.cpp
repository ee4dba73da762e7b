/*
 * Checks ReadCatalogue and FindSong on real files. Each test writes its JSON text into a temporary
 * folder through the fixture's Write and reads it back by path, so opening the file and naming it
 * in errors are covered along with the parsing.
 */
#include "core/catalogue/catalogue_file.h"
#include "platform/engine/log.h"
#include "tests/common/temporary_directory.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

class CatalogueTest : public ::testing::Test {
  protected:
    std::filesystem::path Write(const std::string& text) {
        auto file = folder.Path() / "catalogue.json";
        // The unnamed stream closes at the end of this statement, so the text is on disk before
        // the path is returned. A second call replaces the first text.
        std::ofstream(file) << text;
        return file;
    }
    engine::LogCapture log;
    engine::TemporaryDirectory folder;
};

TEST_F(CatalogueTest, ReadsSongsWithTheirUnlockConditions) {
    const auto songs = ReadCatalogue(Write(R"({"songs": [
        {"name": "Your Songs", "level": 0, "id": "your_songs", "type": 6, "songLink": "", "fileName": "YourSong"},
        {"name": "Copper Kites", "level": 5, "id": "song_copper_kites", "type": 2,
         "songLink": "songs/CopperKites.ogg", "fileName": "CopperKites"}], "version": 1})"));
    ASSERT_TRUE(songs.ok());
    ASSERT_EQ(songs.value().size(), 2u);
    const auto& kites = songs.value()[1];
    EXPECT_EQ(kites->Level(), 5);
    EXPECT_EQ(kites->UnlockCondition(), Kivomar::Framework::UnlockType::Ads);
    EXPECT_EQ(kites->Type(), Kivomar::Framework::SongType::SongList);
    EXPECT_EQ(kites->songLink, "songs/CopperKites.ogg");
    // A song is found by id, name or file name, in any letter case. "copperkites" has no space, so
    // it can match just the file name.
    EXPECT_EQ(FindSong(songs.value(), "song_copper_kites"), kites);
    EXPECT_EQ(FindSong(songs.value(), "Copper Kites"), kites);
    EXPECT_EQ(FindSong(songs.value(), "copper KITES"), kites);
    EXPECT_EQ(FindSong(songs.value(), "SONG_copper_kites"), kites);
    EXPECT_EQ(FindSong(songs.value(), "copperkites"), kites);
    EXPECT_EQ(FindSong(songs.value(), "Nothing"), nullptr);
}

TEST_F(CatalogueTest, BadFilesAreErrorsNamingTheFile) {
    // An entry with nothing but a name, a type outside the known range, and text that is no JSON.
    for (const char* text : {"{\"songs\": [{\"name\": \"x\"}]}",
                             "{\"songs\": [{\"name\": \"x\", \"id\": \"x\", "
                             "\"level\": 1, \"type\": 9, \"fileName\": \"x\"}]}",
                             "not json"}) {
        const auto songs = ReadCatalogue(Write(text));
        ASSERT_FALSE(songs.ok()) << text;
        EXPECT_NE(songs.error().find("catalogue.json"), std::string::npos) << songs.error();
    }
}

}  // namespace
