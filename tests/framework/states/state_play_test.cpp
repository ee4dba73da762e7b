// The play state's end of a run: the star record, the events and the result's intent; and what
// it tells the game.

#include "flow_fixture.h"

#include "core/catalogue/level_stars.h"
#include "platform/engine/preferences.h"

namespace states_test {
namespace {

class PlayStateTest : public FlowTest {
  protected:
    // Plays `id` from the home screen to a finish with `stars`.
    void PlayToTheEnd(const char* id, int stars) {
        // After an earlier run the result screen is showing, and TapSong() needs the home screen.
        // The first call already starts from home and skips this.
        if (Current() != "StateHome") {
            machine->ChangeState<StateHome>();
            Settle();
        }
        TapSong(id);
        Settle();
        ASSERT_EQ(Current(), "StatePlay");
        // The stars are set before finish, with no frame between, so the state cannot read the old
        // performance at the end of the run.
        game().perf.Stars = stars;
        game().finish = true;
        Settle();
        ASSERT_EQ(Current(), "StateResult");
    }
};

TEST_F(PlayStateTest, OnlyABetterResultIsStoredAndCounted) {
    struct Case {
        const char* what;
        const char* song;
        int stored;  // under the song's level before the run; -1: leave it as it is
        int stars;
        int storedAfter;
        int starsAdded;
        int threeStarSongsAdded;
    };
    // Only the gain is counted: 3 stars over a stored 1 add 3 - 1 = 2 to the total and one
    // three-star song, while 2 stars over a stored 3 add nothing. The order of the rows matters,
    // because the row with -1 builds on the 3 stars left by the row before it.
    const Case cases[] = {
        {"2 stars on a level stored at 3", "free", 3, 2, 3, 0, 0},
        {"a first 3 stars on a level stored at 1", "locked", 1, 3, 3, 2, 1},
        {"3 stars again on that level", "locked", -1, 3, 3, 0, 0},
        // Paintings that ask for three-star songs must not open on a better two.
        {"a better 2 stars on a level stored at 1", "unlocked_ads", 1, 2, 2, 1, 0},
        {"no star on a fresh level", "unlocked_ads", 0, 0, 0, 0, 0},
    };
    // Without these entries the two songs would ask for a video first. The store takes names, not
    // ids.
    CustomUserData::SaveSongUnlocked("Locked");
    CustomUserData::SaveSongUnlocked("Unlocked Ads");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SongPtr song = Song(c.song);
        // Writes the level's record directly, past the counters, so the totals are read afterwards
        // and compared as differences.
        if (c.stored >= 0) engine::Preferences::SetInt(LevelStarKey(song->Level()), c.stored);
        const int starBefore = song->Star();
        const int totalBefore = CustomUserData::GetStarsNumber();
        const int threeBefore = CustomUserData::GetSongWith3StarsNumer();
        analytics().events.clear();

        PlayToTheEnd(c.song, c.stars);
        EXPECT_EQ(GetLevelStars(song->Level()), c.storedAfter);
        EXPECT_EQ(CustomUserData::GetStarsNumber() - totalBefore, c.starsAdded);
        EXPECT_EQ(CustomUserData::GetSongWith3StarsNumer() - threeBefore, c.threeStarSongsAdded);
        // The song object follows only a better result; otherwise it must keep the value it had
        // before the run.
        EXPECT_EQ(song->Star(), c.starsAdded > 0 ? c.stars : starBefore);
        // The same object must still be in the catalogue: the run updates the entry in place, so
        // pointers held elsewhere stay current.
        EXPECT_EQ(catalogue().GetById(c.song), song);
        EXPECT_EQ(analytics().events.back(), std::string("song_result ") + c.song);
        auto perf = machine->CurrentState()->IntentData()->getObject<SongPerformance>(
            IntentKeys::SONG_PERF);
        ASSERT_NE(perf, nullptr);
        EXPECT_EQ(perf->Stars, c.stars);
    }
}

// Die() stops scaled time, so the state has to notice the death in a single step in which no game
// time passes.
TEST_F(PlayStateTest, ADeathPausesTheGameAndReportsTheFailure) {
    TapSong("free");
    Settle();
    ASSERT_EQ(game().calls, std::vector<std::string>{"Play free"});
    EXPECT_EQ(analytics().events.back(), "song_ap free");
    game().Die();
    engine.Step();
    EXPECT_EQ(Current(), "StateRevive");
    EXPECT_EQ(game().calls, (std::vector<std::string>{"Play free", "Pause"}));
    EXPECT_EQ(analytics().events.back(), "song_fail free");
    EXPECT_EQ(analytics().Context().ItemSource, "Replay") << "the continue offer's entry";
}

TEST_F(PlayStateTest, WithoutAGameObjectThePlayStateStaysIdleAndCanGoHome) {
    // Replaced after SetUp(), which works because the builder is called only when the game scene
    // loads.
    buildGame = [](engine::Scene& scene) { scene.CreateGameObject("NotTheGame"); };
    TapSong("free");
    Settle();
    EXPECT_EQ(Current(), "StatePlay");
    EXPECT_EQ(State<StatePlay>().game(), nullptr);
    // Leaving must work without a game as well, so the state's exit cannot count on having found
    // one.
    machine->GoHome();
    Settle();
    EXPECT_EQ(Current(), "StateHome");
}

// The codes and the null result are passed straight to Resume(). The call list still holds just
// the first Play, so none of them resumed or restarted the game.
TEST_F(PlayStateTest, AnUnknownResumeCodeIsIgnored) {
    TapSong("free");
    Settle();
    for (int code : {0, 3, 999, 1002}) {
        auto result = std::make_shared<StateIntentData>();
        result->Code = code;
        State<StatePlay>().Resume(result);
    }
    State<StatePlay>().Resume(nullptr);
    EXPECT_EQ(Current(), "StatePlay");
    EXPECT_EQ(game().calls, std::vector<std::string>{"Play free"});
}

TEST_F(PlayStateTest, TheGameSceneStaysUnderTheResultScreen) {
    PlayToTheEnd("free", 1);
    EXPECT_NE(engine.scenes().GetSceneByName("game"), nullptr);
    EXPECT_NE(engine.scenes().GetSceneByName("result"), nullptr);
    Screen<ResultScreenController>().Home();
    Settle();
    EXPECT_EQ(engine.scenes().GetSceneByName("game"), nullptr);
    // Going home loads the menu as a single scene, which removes the result and the game kept
    // under it together, leaving one scene.
    EXPECT_EQ(engine.scenes().sceneCount(), 1u);
}

}  // namespace
}  // namespace states_test
