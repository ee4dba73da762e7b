// The game-side path: each event's name and text parameters, read from GlobalInfos at sending.

#include "gameplay/run/analitics_manager.h"

#include "gameplay/run/global_infos.h"
#include "platform/sdk/analytics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using EventId = AnaliticsManager::EventId;
using engine::sdk::Analytics;
using engine::sdk::Parameter;

// GlobalInfos and Analytics are static and outlive the fixture, so both are reset before and after
// each test; otherwise a song id or handler left by one test could reach the next.
class AnaliticsManagerTest : public ::testing::Test {
  protected:
    AnaliticsManagerTest() {
        GlobalInfos::Reset();
        Analytics::ResetStaticState();
        // The handler stores copies, so later changes to GlobalInfos leave the recorded events as
        // they were sent.
        Analytics::onEventLogged().Subscribe(
            [this](const std::string& name, const std::vector<Parameter>& p) {
                sent.push_back({name, p});
            });
    }
    ~AnaliticsManagerTest() override {
        Analytics::ResetStaticState();
        GlobalInfos::Reset();
    }
    struct Sent {
        std::string name;
        std::vector<Parameter> params;
        std::vector<std::string> Names() const {
            std::vector<std::string> names;
            for (const Parameter& p : params)
                names.push_back(p.name);
            return names;
        }
        // Returns "(none)" for a missing parameter, which keeps it apart from one sent with empty
        // text. A value that is not a string makes std::get throw, so each lookup also checks that
        // the parameter was sent as text.
        std::string Text(const std::string& parameter) const {
            for (const Parameter& p : params)
                if (p.name == parameter) return std::get<std::string>(p.value);
            return "(none)";
        }
    };
    std::vector<Sent> sent;
};

using Names = std::vector<std::string>;
// Order counts, because the lists are compared as whole vectors. The result and fail lists put
// their extra names before art_name, which stays last.
const Names kBaseArt = {"song_id",     "song_name", "type_song", "level",
                        "item_source", "unlock",    "art_name"};
const Names kResult = {"song_id", "song_name", "type_song", "level",    "item_source",
                       "unlock",  "progress",  "score",     "playtime", "art_name"};
// A failed run sends the result's parameters with able_to_continue added just before art_name.
const Names kFail = {"song_id",     "song_name",        "type_song", "level",
                     "item_source", "unlock",           "progress",  "score",
                     "playtime",    "able_to_continue", "art_name"};
const Names kAd = {"song_id", "song_name", "screen", "level", "type"};

TEST_F(AnaliticsManagerTest, EachEventGoesOutUnderItsNameWithItsParameterGroupsInOrder) {
    struct Case {
        EventId id;
        const char* name;
        Names params;
    };
    const Case cases[] = {
        {EventId::Song_Start, "song_start", kBaseArt},
        {EventId::Song_End, "song_end", kBaseArt},
        {EventId::Song_Game_Result, "song_result", kResult},
        {EventId::Song_Fail, "song_fail", kFail},
        {EventId::Song_Revive, "song_revive", kBaseArt},
        {EventId::Song_Click, "song_click", kBaseArt},
        {EventId::Click_Continue, "continue_impression", kBaseArt},
        {EventId::Song_Preview, "song_preview", kBaseArt},
        {EventId::Song_Preview_Click, "song_preview_click", kBaseArt},
        {EventId::Song_ActionPhase, "song_ap", kBaseArt},
        {EventId::videoads_show_ready, "videoads_show_ready", kAd},
        {EventId::videoads_show, "videoads_show", kAd},
        {EventId::videoads_show_failed, "videoads_show_failed", kAd},
        {EventId::videoads_finish, "videoads_finish", kAd},
        {EventId::videoads_click, "videoads_click", kAd},
        {EventId::videoads_show_notready, "videoads_show_notready", kAd},
    };
    for (const Case& c : cases) {
        // Emptied for each case, so the size check proves that one call sends exactly one event;
        // the assertion stops the test before sent[0] is read from an empty list.
        sent.clear();
        AnaliticsManager::LogEvent(c.id);
        ASSERT_EQ(sent.size(), 1u) << c.name;
        EXPECT_EQ(sent[0].name, c.name);
        EXPECT_EQ(sent[0].Names(), c.params) << c.name;
    }
}

TEST_F(AnaliticsManagerTest, TheSongListEventsAndValuesPast18SendNothingHere) {
    // Cast from plain numbers, 250 included: a value the manager does not send for must be passed
    // over silently, not logged under an empty name.
    for (int id : {7, 8, 11, 19, 250})
        AnaliticsManager::LogEvent(static_cast<EventId>(id));
    EXPECT_TRUE(sent.empty());
}

TEST_F(AnaliticsManagerTest, ValuesAreTheSharedContextsAsText) {
    GlobalInfos::songId = "orbix";
    GlobalInfos::songType = Kivomar::Framework::SongType::LocalSong;
    GlobalInfos::level = 3;
    GlobalInfos::itemSource = GlobalEnumInfos::ItemSource::ResultSceneSuggestion;
    GlobalInfos::unlockType = Kivomar::Framework::UnlockType::YourSong;
    GlobalInfos::progress = 37.5f;
    GlobalInfos::ableToContinue = false;
    GlobalInfos::screenType = GlobalEnumInfos::ScreenType::continue_game;
    GlobalInfos::adType = GlobalEnumInfos::AdEventType::Continue;
    // Both events read the context set above at the moment of sending, so a caller has to fill
    // GlobalInfos before it logs.
    AnaliticsManager::LogEvent(EventId::Song_Fail);
    AnaliticsManager::LogEvent(EventId::videoads_show);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].Text("song_id"), "orbix");
    EXPECT_EQ(sent[0].Text("type_song"), "user_song");
    EXPECT_EQ(sent[0].Text("level"), "3");
    EXPECT_EQ(sent[0].Text("item_source"), "result_scene");
    EXPECT_EQ(sent[0].Text("unlock"), "");  // YourSong has no text here
    // A fraction is kept, while the whole number 100 below goes out without a decimal point.
    EXPECT_EQ(sent[0].Text("progress"), "37.5");
    EXPECT_EQ(sent[0].Text("able_to_continue"), "No");
    EXPECT_EQ(sent[1].Text("screen"), "continue_game");
    EXPECT_EQ(sent[1].Text("type"), "continue");
    GlobalInfos::progress = 100;
    AnaliticsManager::LogEvent(EventId::Song_Game_Result);
    EXPECT_EQ(sent.back().Text("progress"), "100");
}

TEST_F(AnaliticsManagerTest, ASongImpressionCarriesTheSongsOwnValues) {
    GlobalInfos::itemSource = GlobalEnumInfos::ItemSource::SongList;
    // The song, its type, level and unlock come from the arguments; only the item source is taken
    // from GlobalInfos, so the shared song fields need not be set for this call.
    AnaliticsManager::LogSongImpression(EventId::Song_Shown_OnScreen, "dawn_hills", "Dawn Hills",
                                        Kivomar::Framework::SongType::SongList, 2,
                                        Kivomar::Framework::UnlockType::Ads);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name, "song_impression");
    // Unlike kBaseArt, this list has no art_name.
    EXPECT_EQ(sent[0].Names(),
              (Names{"song_id", "song_name", "type_song", "level", "item_source", "unlock"}));
    EXPECT_EQ(sent[0].Text("unlock"), "ads");
    EXPECT_EQ(sent[0].Text("item_source"), "song_list");
}

}  // namespace
