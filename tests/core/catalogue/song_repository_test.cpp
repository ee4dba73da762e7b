/*
 * Tests the song repository with a real preferences store and engine. A test puts JSON text into
 * the repository through Catalogue, loads it with FetchSongs or GetEntities, and looks at the
 * records, the log or the stored stars. Stars are kept under "LEVEL_" and the song's level, not
 * under its id, so preferences set before a load show up in the records, and songs of one level
 * share them. RecordBestStars ties the two together at the end of a run.
 */
#include "core/catalogue/song_repository.h"

#include "core/catalogue/level_stars.h"
#include "platform/engine/engine.h"
#include "platform/engine/file_io.h"
#include "platform/engine/log.h"
#include "platform/engine/preferences.h"
#include "tests/common/scoped_test_preferences.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Kivomar::Framework;
using engine::Preferences;

class SongRepositoryTest : public ::testing::Test {
  protected:
    // Sets the text without loading it; the returned repository lets a test chain FetchSongs or
    // GetEntities.
    SongRepository& Catalogue(const std::string& json) {
        repository.songListJson = json;
        return repository;
    }
    std::vector<std::string> Names(const SongList& songs) const {
        std::vector<std::string> names;
        for (const SongPtr& song : songs)
            names.push_back(song->Name());
        return names;
    }

    // Declared before the engine, so the store is open when the repository is made and closes
    // after the engine is gone.
    engine::ScopedTestPreferences prefs;
    engine::LogCapture log;
    engine::Engine engine;
    SongRepository& repository =
        engine.CreateGameObject("SongRepository").AddComponent<SongRepository>();
};

TEST_F(SongRepositoryTest, ReadsTheBuiltInCatalogueExactly) {
    // This reads the catalogue in the source assets, so a change to its song count or to the
    // entries checked below has to be made here too.
    auto text = engine::ReadFileText(std::string(TIDEMARK_SOURCE_ASSETS) + "/data/catalogue.json");
    ASSERT_TRUE(text.ok()) << text.error();
    // Has to be stored before the fetch: song_copper_kites is at level 5, so its record then comes
    // out with 2 stars.
    Preferences::SetInt("LEVEL_5", 2);
    auto songs = Catalogue(text.value()).FetchSongs();
    ASSERT_TRUE(songs.ok()) << songs.error();
    ASSERT_EQ(songs.value().size(), 10u);
    const SongPtr& yours = songs.value().front();
    EXPECT_EQ(yours->Name(), "Your Songs");
    EXPECT_EQ(yours->Id(), "your_songs");
    EXPECT_EQ(yours->UnlockCondition(), UnlockType::YourSong);
    // songLink and fileName are read through SongData, not the interface. The pointer is borrowed
    // from a record that the repository and the fetched list share.
    const auto* kites = dynamic_cast<SongData*>(repository.GetById("song_copper_kites").get());
    ASSERT_NE(kites, nullptr);
    EXPECT_EQ(kites->Name(), "Copper Kites");
    EXPECT_EQ(kites->Level(), 5);
    EXPECT_EQ(kites->UnlockCondition(), UnlockType::Ads);
    EXPECT_EQ(kites->Star(), 2);
    EXPECT_EQ(kites->Type(), SongType::SongList);
    EXPECT_EQ(kites->DataSource(), AssetDataSource::Embedded);
    EXPECT_EQ(kites->songLink, "songs/CopperKites.ogg");
    EXPECT_EQ(kites->fileName, "CopperKites");
}

TEST_F(SongRepositoryTest, MissingKeysKeepTheirDefaultsAndUnknownKeysAreIgnored) {
    Preferences::SetInt("LEVEL_0", 1);
    auto songs = Catalogue(R"({"songs": [
        {"name": "Bare"},
        {"name": "Sourced", "level": 3, "id": "s", "type": 2, "dataSource": 1, "Level": 9,
         "colour": "red"}]})")
                     .FetchSongs();
    ASSERT_TRUE(songs.ok()) << songs.error();
    const auto& bare = dynamic_cast<const SongData&>(*songs.value()[0]);
    EXPECT_EQ(bare.Id(), "");
    EXPECT_EQ(bare.Level(), 0);
    EXPECT_EQ(bare.Star(), 1);  // read from "LEVEL_0"
    EXPECT_EQ(bare.UnlockCondition(), UnlockType::Default);
    EXPECT_EQ(bare.songLink, "");
    const SongPtr& sourced = songs.value()[1];
    EXPECT_EQ(sourced->Level(), 3);  // keys are case-sensitive: "Level" is another key
    EXPECT_EQ(sourced->DataSource(), AssetDataSource::Embedded);  // "dataSource" is not carried
    EXPECT_EQ(sourced->Star(), 0);
}

TEST_F(SongRepositoryTest, ABadTextIsOneErrorNamingItsSourceAndKeepsTheCatalogue) {
    // A good catalogue goes in first, so that each failed load has something to keep.
    ASSERT_TRUE(Catalogue(R"({"songs": [{"name": "Kept", "id": "k"}]})").FetchSongs().ok());
    repository.songListSource = "assets/data/catalogue.json";
    // Broken at each depth: no JSON, a list at the top, songs that is no list, a level of the
    // wrong kind, types past both ends of the range, an entry that is no object, and a version
    // given as text.
    for (const char* text :
         {"not json", "[1, 2]", R"({"songs": {"name": "x"}})",
          R"({"songs": [{"name": "x", "level": "two"}]})",
          R"({"songs": [{"name": "x", "type": 9}]})", R"({"songs": [{"name": "x", "type": -1}]})",
          R"({"songs": [3]})", R"({"songs": [], "version": "1"})"}) {
        // A new capture for each text, so the count of one is not a running total.
        engine::LogCapture errors;
        auto songs = Catalogue(text).FetchSongs();
        ASSERT_FALSE(songs.ok()) << text;
        EXPECT_NE(songs.error().find("assets/data/catalogue.json"), std::string::npos)
            << songs.error();
        EXPECT_EQ(errors.Count(engine::LogLevel::Error), 1u) << text;
        // The repository still holds the bad text at this point, yet the list is the one from the
        // last good load.
        EXPECT_EQ(Names(repository.GetEntities()), std::vector<std::string>{"Kept"}) << text;
    }
}

TEST_F(SongRepositoryTest, GetEntitiesFetchesAnEmptyCatalogueAndHandsOutCopiesOfTheList) {
    // Nothing is fetched here; the first GetEntities call below does the loading.
    Catalogue(R"({"songs": [{"name": "A", "id": "a"}, {"name": "B", "id": "b"}]})");
    SongList first = repository.GetEntities();
    ASSERT_EQ(Names(first), (std::vector<std::string>{"A", "B"}));
    // Grows the caller's copy to three; the repository still hands out two.
    first.push_back(std::make_shared<SongData>());
    SongList second = repository.GetEntities();
    EXPECT_EQ(second.size(), 2u);
    EXPECT_EQ(second[0], first[0]);  // the same records
}

TEST_F(SongRepositoryTest, LookupsAndUpdatesUseTheFirstRecordOfAnId) {
    Catalogue(R"({"songs": [{"name": "A", "id": "twin"}, {"name": "B", "id": "twin"},
                            {"name": "C", "id": "c", "type": 2}]})")
        .GetEntities();
    EXPECT_EQ(repository.GetById("twin")->Name(), "A");
    // Ids are matched by exact case here, unlike the names and ids given to FindSong.
    EXPECT_EQ(repository.GetById("Twin"), nullptr);
    auto replacement = std::make_shared<SongData>();
    replacement->SetId("twin");
    replacement->SetName("A2");
    repository.UpdateEntry(replacement);
    auto stranger = std::make_shared<SongData>();
    stranger->SetId("nobody");
    // An id that no record has changes nothing: the entry is not added, as the list below shows.
    repository.UpdateEntry(stranger);
    EXPECT_EQ(Names(repository.GetEntities()), (std::vector<std::string>{"A2", "B", "C"}));
    // The replacement was never given an unlock condition, so it has the default and passes with
    // B; C has type 2 and is left out.
    EXPECT_EQ(Names(repository.Filter([](const ISongData& song) {
                  return song.UnlockCondition() == UnlockType::Default;
              })),
              (std::vector<std::string>{"A2", "B"}));
}

TEST_F(SongRepositoryTest, EveryLoadIsAnnouncedAndDropsUnsavedStars) {
    std::vector<size_t> announced;
    // Subscribed before the first load, so both the load inside GetEntities and the explicit fetch
    // are heard, one song each time.
    repository.OnRefreshSongList().Subscribe(
        [&](const SongList& songs) { announced.push_back(songs.size()); });
    Catalogue(R"({"songs": [{"name": "A", "id": "a", "level": 4}]})").GetEntities();
    repository.GetById("a")->SetStar(3);  // in memory only, not under "LEVEL_4"
    ASSERT_TRUE(repository.FetchSongs().ok());
    EXPECT_EQ(announced, (std::vector<size_t>{1, 1}));
    // The fetch makes the star count afresh from the store, and with no "LEVEL_4" there it is 0.
    EXPECT_EQ(repository.GetById("a")->Star(), 0);
}

// The end-of-run star record, for a level whose stored best is `stored` (-1: absent).
TEST_F(SongRepositoryTest, OnlyABetterResultIsStoredAndCounted) {
    struct Case {
        int stored;
        int stars;
        int gained;
        int storedAfter;
    };
    // The gain is the difference to the stored best: 3 stars over a stored 1 gain 2, while 2 under
    // a stored 3 gain 0. A first run with 0 stars gains nothing and leaves the key absent.
    for (const Case& c : {Case{3, 2, 0, 3}, Case{1, 3, 2, 3}, Case{3, 3, 0, 3}, Case{-1, 1, 1, 1},
                          Case{-1, 0, 0, -1}, Case{2, 0, 0, 2}}) {
        // All cases use the same key, so one case's result would otherwise be the next one's
        // stored best.
        Preferences::DeleteAll();
        if (c.stored >= 0) Preferences::SetInt("LEVEL_6", c.stored);
        Catalogue(R"({"songs": [{"name": "Six", "id": "six", "level": 6}]})");
        ASSERT_TRUE(repository.FetchSongs().ok());
        SongPtr song = repository.GetById("six");
        // Taken before the call, which can change the record; without a gain the record has to
        // keep this value.
        const int starBefore = song->Star();
        EXPECT_EQ(RecordBestStars(repository, song, c.stars), c.gained)
            << c.stored << " then " << c.stars;
        EXPECT_EQ(Preferences::HasKey("LEVEL_6") ? Preferences::GetInt("LEVEL_6") : -1,
                  c.storedAfter)
            << c.stored << " then " << c.stars;
        // Looked up again, so the check is on what the repository now hands out.
        EXPECT_EQ(repository.GetById("six")->Star(), c.gained > 0 ? c.stars : starBefore)
            << c.stored << " then " << c.stars;
    }
}

TEST_F(SongRepositoryTest, SongsOfOneLevelShareTheirBestStars) {
    Catalogue(R"({"songs": [{"name": "A", "id": "a", "level": 2},
                            {"name": "B", "id": "b", "level": 2}]})");
    ASSERT_TRUE(repository.FetchSongs().ok());
    EXPECT_EQ(RecordBestStars(repository, repository.GetById("a"), 2), 2);
    // A's result went under "LEVEL_2", which is B's key as well, so the same 2 stars are no gain
    // for B.
    EXPECT_EQ(RecordBestStars(repository, repository.GetById("b"), 2), 0);  // already stored
    // Loads again so that B's record takes its stars from the shared key.
    ASSERT_TRUE(repository.FetchSongs().ok());
    EXPECT_EQ(repository.GetById("b")->Star(), 2);
}

}  // namespace
