/*
 * Checks how a song list fills its rows on two screens and how the rows' controls reach the home
 * screen. On the home screen the rows come from the catalogue and are there by the end of SetUp;
 * for the result screen a test calls ShowSong itself and gets at most two songs. A click on a home
 * row travels up to HomeUI, which raises the event a test has subscribed to. Side effects are read
 * from GlobalInfos, the stored unlocks and the analytics recorder.
 */
#include "framework/ui/song_list.h"
#include "framework/ui/home_ui.h"
#include "framework/ui/result_screen_controller.h"
#include "platform/engine/preferences.h"
#include "tests/framework/ui/screen_fixture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace screens_test {
namespace {

using StringList = std::vector<std::string>;

class HomeListTest : public ScreenFixture {
  protected:
    // The list is handed to the home screen before the engine steps, so the tests start with the
    // rows already filled.
    void SetUp() override {
        StartRegistry();
        engine::GameObject& screen = engine.CreateGameObject("Home");
        home = &screen.AddComponent<HomeUI>();
        list = &MakeList(screen);
        home->m_SongList = list;
        engine.Step();
    }

    HomeUI* home = nullptr;
    SongList* list = nullptr;
};

TEST_F(HomeListTest, ShowsEveryCatalogueSongInCatalogueOrder) {
    EXPECT_EQ(ShownNames(*list), (StringList{"Your Songs", "Orbix", "Dawn Hills", "Copper Kites"}));
    EXPECT_EQ(GlobalInfos::screenType, GlobalEnumInfos::ScreenType::home);
    EXPECT_EQ(analytics.sources, std::vector<Kivomar::Framework::SongSource>{
                                     Kivomar::Framework::SongSource::SongList});
}

TEST_F(HomeListTest, EveryFillRecordsTheDefaultSongsAsUnlocked) {
    // Each name is stored with a comma in front, hence the leading one. "Your Songs" and "Copper
    // Kites" are shown in the list but are not default songs, so they are not recorded.
    EXPECT_EQ(CustomUserData::GetAllSavedSongs(), ",Orbix,Dawn Hills");
    // Wipes the stored names, so the second check passes only if the refill writes them again.
    engine::Preferences::DeleteAll();
    ASSERT_TRUE(catalogue->FetchSongs().ok());  // the catalogue's refresh fills the list again
    EXPECT_EQ(CustomUserData::GetAllSavedSongs(), ",Orbix,Dawn Hills");
    EXPECT_TRUE(log.Contains("ITEM TYPE: Dawn Hills"));
    EXPECT_TRUE(log.Contains("ITEMS COUNT: 4"));
}

TEST_F(HomeListTest, ARowsPlayControlReachesTheHomeScreensSongClick) {
    std::vector<std::string> clicked;
    home->OnSongItemClick.Subscribe([&](const SongPtr& song) { clicked.push_back(song->Name()); });
    // Rows follow catalogue order from 0, so index 2 is "Dawn Hills" after "Your Songs" and
    // "Orbix".
    ShownRows(*list).at(2)->OnItemClick();
    EXPECT_EQ(clicked, StringList{"Dawn Hills"});
    EXPECT_EQ(GlobalInfos::currentSongData, Song("Dawn Hills"));
    EXPECT_EQ(analytics.CountOf("event:song_click:Dawn Hills"), 1u);
    EXPECT_EQ(analytics.CountOf("impression:Song_Click:Dawn Hills"), 1u);
    // A suggestion click belongs to the result screen; here the screen type is home.
    EXPECT_EQ(analytics.CountOf("impression:Song_Suggest_Click:Dawn Hills"), 0u);
    EXPECT_EQ(analytics.CountOf("event:song_start:Dawn Hills"), 1u);
}

TEST_F(HomeListTest, ARowsPreviewControlReachesTheHomeScreensPreview) {
    std::vector<std::string> previewed;
    home->OnPreviewClick.Subscribe([&](const SongPtr& song) { previewed.push_back(song->Name()); });
    ShownRows(*list).at(3)->OnItemPreviewClick();
    EXPECT_EQ(previewed, StringList{"Copper Kites"});
    EXPECT_EQ(analytics.CountOf("event:song_preview:Copper Kites"), 1u);
}

TEST_F(HomeListTest, TheHomeScreensControlsRaiseTheirEvents) {
    int settings = 0;
    int skins = 0;
    std::vector<SongPtr> started;
    home->OnSettingClick.Subscribe([&] { ++settings; });
    home->OnNextSkinClick.Subscribe([&] { ++skins; });
    home->OnSongItemClick.Subscribe([&](const SongPtr& song) { started.push_back(song); });
    home->UI_SettingClick();
    home->NextSkin();
    // StartGame takes no song: it raises the same event as a row click, with the current song from
    // the user data, which therefore has to be set first.
    userData->SetCurrentSong(Song("Orbix"));
    home->StartGame();
    EXPECT_EQ(settings, 1);
    EXPECT_EQ(skins, 1);
    EXPECT_EQ(started, std::vector<SongPtr>{Song("Orbix")});
    home->Hide();
    EXPECT_FALSE(home->gameObject().activeSelf());
    home->Show();
    EXPECT_TRUE(home->gameObject().activeSelf());
}

TEST_F(HomeListTest, ALaterFillLeavesTheRowsAsTheyAre) {
    // Rows are built once. This fill with a single song neither replaces nor shortens the four
    // that exist, although a later fill still records the default songs.
    list->ShowSong({Song("Copper Kites")});
    EXPECT_EQ(ShownNames(*list), (StringList{"Your Songs", "Orbix", "Dawn Hills", "Copper Kites"}));
}

// The result screen's list: two different songs, whatever the random draws.
class SuggestionListTest : public ScreenFixture {
  protected:
    // The controller is in the scene before a test makes a list; with it there, and no HomeUI,
    // ShowSong picks songs where the home list shows them all.
    void SetUp() override {
        StartRegistry();
        engine.CreateGameObject("Result").AddComponent<ResultScreenController>();
    }
};

TEST_F(SuggestionListTest, ShowsTwoDifferentSongsForEverySeed) {
    // Two independent draws from the four catalogue songs would match about one time in four, so
    // thirty seeds would almost surely reveal a pick that allows repeats.
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        engine::Random::InitState(seed);
        // A new list for each seed, because a filled list keeps its rows.
        SongList& list = MakeList(engine.CreateGameObject("Screen"));
        list.ShowSong(catalogue->GetEntities());
        const StringList shown = ShownNames(list);
        // Stops the test here on a wrong size, as the next check indexes both names.
        ASSERT_EQ(shown.size(), 2u) << "seed " << seed;
        EXPECT_NE(shown[0], shown[1]) << "seed " << seed;
    }
}

TEST_F(SuggestionListTest, FewerThanTwoSongsAreShownAsTheyAre) {
    struct Case {
        std::vector<std::string> songs;
        StringList shown;
    };
    // With one song there is no different second one to draw, so the pick has to end without it;
    // with none the list stays empty.
    for (const Case& c : std::vector<Case>{{{}, {}}, {{"Orbix"}, {"Orbix"}}}) {
        std::vector<SongPtr> songs;
        for (const std::string& name : c.songs)
            songs.push_back(Song(name));
        SongList& list = MakeList(engine.CreateGameObject("Screen"));
        list.ShowSong(songs);
        EXPECT_EQ(ShownNames(list), c.shown);
    }
}

}  // namespace
}  // namespace screens_test
