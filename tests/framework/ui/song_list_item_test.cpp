/*
 * Checks a single song row: what it shows for a song, which analytics it logs and when, and what a
 * click does. Tests of looks and clicks fill the row with setItemData, while tests of timed
 * behaviour use UpdateContent and then move the clock with RunFor. Played songs come back through
 * the context's OnPlayClicked, which adds their names to `played`. The screen type in GlobalInfos
 * and the stored play count change what the row does, so a test sets them before the call that
 * depends on them.
 */
#include "framework/ui/song_list_item.h"

#include "framework/ui/song_list_context.h"
#include "tests/framework/ui/screen_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace screens_test {
namespace {

class SongListItemTest : public ScreenFixture {
  protected:
    // The callback is in place before the row receives the context, and the row has its context
    // before a test fills it.
    void SetUp() override {
        StartRegistry();
        context->OnPlayClicked = [this](const SongPtr& song) { played.push_back(song->Name()); };
        row = engine.Instantiate(RowTemplate()).GetComponent<SongListItem>();
        row->SetupContext(context);
    }

    bool Shown(const engine::Ref<engine::ui::Image>& image) const { return image->enabled(); }
    bool OutlineOn() const {
        return row->nameText->gameObject().GetComponent<engine::ui::Outline>()->enabled();
    }
    // Looks at the parent of the star list, whose active flag is the one that changes when the
    // stars are hidden.
    bool StarsShown() const {
        return row->m_starList->transform().parent()->gameObject().activeSelf();
    }
    int StarsOn() const {
        int on = 0;
        for (const auto& star : row->m_starList->m_stars)
            on += star->IsOn() ? 1 : 0;
        return on;
    }

    std::shared_ptr<Context> context = std::make_shared<Context>();
    std::vector<std::string> played;
    SongListItem* row = nullptr;
};

TEST_F(SongListItemTest, TheRowShowsTheSongsLockAndOwnSongLook) {
    struct Case {
        const char* song;
        bool unlockedInStore;
        bool locked;
        bool playIcon;
        bool adsIcon;
        bool ownSongLook;  // background and outline on, stars hidden
    };
    // One row serves all the cases, so each also shows that the look of the one before is undone.
    // Order matters for a repeated song: SaveSongUnlocked is not reverted in the loop, so the
    // locked "Copper Kites" case has to come before the unlocked one.
    const std::vector<Case> cases = {
        {"Orbix", false, false, true, false, false},        // Default: never locked
        {"Copper Kites", false, true, false, true, false},  // Ads, not yet unlocked
        {"Copper Kites", true, false, true, false, false},  // Ads, unlocked in the store
        {"Your Songs", false, true, false, true, true},     // level 0: the own-song entry
        {"Your Songs", true, false, false, true, true},     // its look wins over the lock
    };
    for (const Case& c : cases) {
        if (c.unlockedInStore) CustomUserData::SaveSongUnlocked(c.song);
        row->setItemData(Song(c.song));
        const std::string label = std::string(c.song) + (c.unlockedInStore ? " unlocked" : "");
        EXPECT_EQ(row->nameText->text, c.song) << label;
        EXPECT_EQ(row->isLocked, c.locked) << label;
        EXPECT_EQ(Shown(row->m_PlayIcon), c.playIcon) << label;
        EXPECT_EQ(Shown(row->m_AdsIcon), c.adsIcon) << label;
        EXPECT_EQ(row->yourSongBg->activeSelf(), c.ownSongLook) << label;
        EXPECT_EQ(OutlineOn(), c.ownSongLook) << label;
        EXPECT_EQ(StarsShown(), !c.ownSongLook) << label;
    }
}

TEST_F(SongListItemTest, TheStarsAreTheSongsBest) {
    const SongPtr song = Song("Dawn Hills");
    song->SetStar(2);
    row->setItemData(song);
    EXPECT_EQ(StarsOn(), 2);
}

TEST_F(SongListItemTest, ARowReplacedWithinTwoSecondsLogsNoShownImpressionForItsFirstSong) {
    row->UpdateContent(Song("Orbix"));
    // The second check comes 3.8 s after the first song but only 1.9 s after the second, so a wait
    // that was not restarted by the new song would already have logged. Another 0.2 s brings the
    // second song to 2.1 s, past its two seconds.
    engine.RunFor(1.9);
    row->UpdateContent(Song("Dawn Hills"));  // scrolled to another song
    engine.RunFor(1.9);
    EXPECT_EQ(analytics.CountOf("impression:Song_Shown_OnScreen:Orbix"), 0u);
    EXPECT_EQ(analytics.CountOf("impression:Song_Shown_OnScreen:Dawn Hills"), 0u);
    engine.RunFor(0.2);
    EXPECT_EQ(analytics.CountOf("impression:Song_Shown_OnScreen:Orbix"), 0u);
    EXPECT_EQ(analytics.CountOf("impression:Song_Shown_OnScreen:Dawn Hills"), 1u);
    EXPECT_TRUE(log.Contains("LogEvent: song_impression, Song name: Dawn Hills"));
}

TEST_F(SongListItemTest, TheShownImpressionWaitsInRealTimeWhileTheGameIsFrozen) {
    // With a scale of 0 game time stands still, so a wait counted in game time would never end.
    engine.SetTimeScale(0);
    row->UpdateContent(Song("Dawn Hills"));
    engine.RunFor(2.1);
    EXPECT_EQ(analytics.CountOf("impression:Song_Shown_OnScreen:Dawn Hills"), 1u);
}

TEST_F(SongListItemTest, OnTheResultScreenTheImpressionsAreLoggedAtOnce) {
    GlobalInfos::screenType = GlobalEnumInfos::ScreenType::result_game;
    row->UpdateContent(Song("Dawn Hills"));
    // Compares the whole list, so the order counts and an extra event would fail the test.
    EXPECT_EQ(analytics.events, (std::vector<std::string>{
                                    "impression:Song_Suggest_Show:Dawn Hills",
                                    "impression:Song_Shown_OnScreen:Dawn Hills",
                                }));
    // Runs past the usual two seconds to show that the immediate impression replaces the delayed
    // one and is not followed by a second.
    engine.RunFor(2.5);
    EXPECT_EQ(analytics.CountOf("impression:Song_Shown_OnScreen:Dawn Hills"), 1u);
}

TEST_F(SongListItemTest, TheLongImpressionIsLoggedOnceInTheRowsLifetime) {
    CustomUserData::AddPlayTimes();  // no tutorial click
    row->UpdateContent(Song("Orbix"));
    // The long impression is due after three seconds: none at 2.9 s, one at 3.1 s.
    engine.RunFor(2.9);
    EXPECT_EQ(analytics.CountOf("event:song_impression:Orbix"), 0u);
    engine.RunFor(0.2);
    EXPECT_EQ(analytics.CountOf("event:song_impression:Orbix"), 1u);
    row->UpdateContent(Song("Dawn Hills"));
    // Four seconds is more than the wait, so the missing event is due to the row having logged one
    // already and not to the time.
    engine.RunFor(4);
    EXPECT_EQ(analytics.CountOf("event:song_impression:Dawn Hills"), 0u);
}

TEST_F(SongListItemTest, UntilTheTutorialIsDoneTheTutorialSongsRowStartsItOneSecondLater) {
    row->UpdateContent(Song("Orbix"));
    // Nothing has played at 0.9 s; at 1.1 s the row has started the song without a click.
    engine.RunFor(0.9);
    EXPECT_TRUE(played.empty());
    engine.RunFor(0.2);
    EXPECT_EQ(played, std::vector<std::string>{"Orbix"});

    CustomUserData::AddPlayTimes();
    row->UpdateContent(Song("Orbix"));
    engine.RunFor(1.5);
    // Still the one entry from the first half: once a play is stored, the same row and song no
    // longer start by themselves.
    EXPECT_EQ(played.size(), 1u);
}

TEST_F(SongListItemTest, AClickOnTheResultScreenCountsAsASuggestionClick) {
    GlobalInfos::screenType = GlobalEnumInfos::ScreenType::result_game;
    row->setItemData(Song("Dawn Hills"));
    row->OnItemClick();
    // The suggestion click is logged because of the screen type set above, and it goes out between
    // the click event and the general click impression.
    EXPECT_EQ(analytics.events, (std::vector<std::string>{
                                    "event:song_click:Dawn Hills",
                                    "impression:Song_Suggest_Click:Dawn Hills",
                                    "impression:Song_Click:Dawn Hills",
                                }));
    EXPECT_EQ(played, std::vector<std::string>{"Dawn Hills"});
    EXPECT_EQ(GlobalInfos::currentSongData, Song("Dawn Hills"));
}

TEST_F(SongListItemTest, TheOrderTextNumbersTheRow) {
    // Points the order text at the name text so that the result can be read there; 4 is written as
    // "4.", without an offset.
    row->orderText = row->nameText;
    row->setOrderText(4);
    EXPECT_EQ(row->nameText->text, "4.");
}

}  // namespace
}  // namespace screens_test
