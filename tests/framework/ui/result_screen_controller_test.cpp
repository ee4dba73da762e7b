/*
 * Checks what the result screen shows after a run, what it pays out and what its buttons raise.
 * ShowResult puts a performance into the result state's intent data, sets the current song, builds
 * the screen with its texts, stars and song list, and steps the engine so that the screen starts
 * and reads them. Tests then compare the texts, the suggested songs, the stored gold and the
 * logged events. Everything the screen reads at its start must therefore be in place before that
 * step, and tests that show several screens destroy each one before building the next.
 */
#include "framework/ui/result_screen_controller.h"

#include "core/catalogue/best_scores.h"
#include "core/catalogue/song_performance.h"
#include "core/statemachine/intent_keys.h"
#include "core/statemachine/state_intent_data.h"
#include "gameplay/ending/ending_info.h"
#include "gameplay/run/run_tally.h"
#include "platform/engine/preferences.h"
#include "tests/framework/ui/screen_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace screens_test {
namespace {

using Kivomar::Framework::SongPerformance;
using Kivomar::Framework::StateIntentData;

class ResultScreenTest : public ScreenFixture {
  protected:
    void SetUp() override { StartRegistry(); }

    // Enters the result state with a run of `score` and `stars`, then starts the screen.
    // `addLines` adds the screen's optional lines before it starts.
    void ShowResult(std::int32_t score, std::int32_t stars, bool withScoreText = true,
                    const std::string& played = "Orbix",
                    const std::function<void(engine::GameObject&)>& addLines = {}) {
        auto perf = std::make_shared<SongPerformance>();
        perf->Score = score;
        perf->Stars = stars;
        // The state is entered only if the machine has none yet. A test can thus enter it first
        // and add its own intent data, which this call keeps while it puts in the performance.
        if (machine->CurrentState() == nullptr)
            machine->ChangeState<ResultState>(std::make_shared<StateIntentData>());
        machine->CurrentState()->IntentData()->putData(Kivomar::Framework::IntentKeys::SONG_PERF,
                                                       perf);
        userData->SetCurrentSong(Song(played));

        engine::GameObject& screen = engine.CreateGameObject("Result");
        result = &screen.AddComponent<ResultScreenController>();
        // Without the flag the field is left unset, which stands for a screen that has no score
        // text.
        if (withScoreText)
            result->m_ScoreText = &screen.CreateChild("Score").AddComponent<engine::ui::Text>();
        result->m_songTitleText = &screen.CreateChild("Title").AddComponent<engine::ui::Text>();
        engine::GameObject& row = engine.Instantiate(RowTemplate(), &screen.transform());
        result->m_starList = row.GetComponentInChildren<StarList>();
        list = &MakeList(screen);
        result->m_SongList = list;
        ending = &engine.CreateGameObject("Ending").AddComponent<EndingAnimationCanvasController>();
        ending->songName = &ending->gameObject().AddComponent<engine::ui::Text>();
        // Runs once result is assigned, so a callback may fill in its fields, and before the step
        // that starts the screen.
        if (addLines) addLines(screen);
        engine.Step();
    }
    int StarsOn() const {
        int on = 0;
        for (const auto& star : result->m_starList->m_stars)
            on += star->IsOn() ? 1 : 0;
        return on;
    }

    ResultScreenController* result = nullptr;
    SongList* list = nullptr;
    EndingAnimationCanvasController* ending = nullptr;
};

TEST_F(ResultScreenTest, TheScoreTextShowsPlusTheScoreAndOnlyThenTheGoldIsAdded) {
    struct Case {
        bool scoreText;
        std::int32_t score;
        std::int32_t gold;
    };
    // The second row has a score of 37 but no text to show it, so no gold is paid. The third shows
    // "+0" and pays nothing.
    for (const Case c : std::vector<Case>{{true, 37, 37}, {false, 37, 0}, {true, 0, 0}}) {
        // Gold is kept in the preferences and would add up over the rows: the second row expects 0
        // right after the first has earned 37. The static state is reset along with them.
        engine::Preferences::DeleteAll();
        CustomUserData::ResetStaticState();
        ShowResult(c.score, 2, c.scoreText);
        if (c.scoreText) {
            EXPECT_EQ(result->m_ScoreText->text, "+" + std::to_string(c.score));
        }
        EXPECT_EQ(CustomUserData::GetGoldNumber(), c.gold)
            << "score " << c.score << (c.scoreText ? " with" : " without") << " a score text";
        engine.Destroy(result->gameObject());
        // Gives the Destroy a frame to take effect before the next row builds its own screen.
        engine.Step();
    }
}

TEST_F(ResultScreenTest, ShowsTheRunsStarsSongAndTwoOtherSongs) {
    ShowResult(12, 2);
    EXPECT_EQ(StarsOn(), 2);
    EXPECT_EQ(result->m_songTitleText->text, "Orbix");
    EXPECT_EQ(ending->songName->text, "Orbix");
    EXPECT_EQ(GlobalInfos::screenType, GlobalEnumInfos::ScreenType::result_game);
    const std::vector<std::string> shown = ShownNames(*list);
    // Stops here if the count is off, because the next line indexes both entries.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_NE(shown[0], shown[1]);
    // The screen must hold the state's own intent data, the same object and not a copy.
    EXPECT_EQ(result->stateIntentData, machine->CurrentState()->IntentData());
}

// The own-song entry's import belongs to the home screen, so the result screen never offers it.
TEST_F(ResultScreenTest, TheSuggestionsAreNeverTheSongJustPlayedNorTheOwnSongEntry) {
    struct Case {
        const char* played;
        std::vector<std::string> suggested;  // in catalogue order
    };
    // After a catalogue song two candidates are left, so both must appear. After the own song
    // there are three, and any two different ones will do.
    const Case cases[] = {
        {"Orbix", {"Dawn Hills", "Copper Kites"}},
        {"Dawn Hills", {"Orbix", "Copper Kites"}},
        {"Copper Kites", {"Orbix", "Dawn Hills"}},
        {"Your Songs", {"Orbix", "Dawn Hills", "Copper Kites"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.played);
        // The pick is random: a few screens see most of the ways it can go.
        for (int screen = 0; screen < 8; ++screen) {
            ShowResult(12, 2, true, c.played);
            const std::vector<std::string> shown = ShownNames(*list);
            ASSERT_EQ(shown.size(), 2u);
            EXPECT_NE(shown[0], shown[1]);
            for (const std::string& name : shown) {
                EXPECT_NE(std::find(c.suggested.begin(), c.suggested.end(), name),
                          c.suggested.end())
                    << name;
            }
            engine.Destroy(result->gameObject());
            // ShowResult creates a new ending canvas on every call, so the old one goes together
            // with its screen.
            engine.Destroy(ending->gameObject());
            engine.Step();
        }
    }
}

// The first row's click must raise the start event once with that row's song, and log one event
// and one impression under the same name. The expected name is read from the row, because the
// suggestions are random.
TEST_F(ResultScreenTest, ASuggestedSongsPlayControlReachesTheStartEvent) {
    ShowResult(12, 2);
    std::vector<std::string> started;
    result->OnStartGame.Subscribe([&](const SongPtr& song) { started.push_back(song->Name()); });
    SongListItem* row = ShownRows(*list).at(0);
    row->OnItemClick();
    const std::string name = row->itemData->Name();
    EXPECT_EQ(started, std::vector<std::string>{name});
    EXPECT_EQ(analytics.CountOf("event:song_suggest_click:" + name), 1u);
    EXPECT_EQ(analytics.CountOf("impression:Song_Suggest_Click:" + name), 1u);
}

TEST_F(ResultScreenTest, RestartAfterTheOwnSongDoesNothing) {
    ShowResult(12, 2);
    struct Case {
        bool ownSong;
        int restarts;
        GlobalEnumInfos::ItemSource source;
    };
    const std::vector<Case> cases = {
        {true, 0, GlobalEnumInfos::ItemSource::SongList},
        {false, 1, GlobalEnumInfos::ItemSource::Replay},
    };
    for (const Case& c : cases) {
        // Set back to SongList for each row, so that Replay can come only from this restart. For
        // the own song the source must stay as it was.
        GlobalInfos::itemSource = GlobalEnumInfos::ItemSource::SongList;
        GlobalInfos::PlayerLocalSong = c.ownSong;
        int restarts = 0;
        const int id = result->OnRestart.Subscribe([&] { ++restarts; });
        result->Restart();
        // The handler captures this row's counter by reference, and the same screen serves the
        // next row. Left subscribed, it would write to a variable that no longer exists.
        result->OnRestart.Unsubscribe(id);
        EXPECT_EQ(restarts, c.restarts) << (c.ownSong ? "own song" : "catalogue song");
        EXPECT_EQ(GlobalInfos::itemSource, c.source);
    }
}

TEST_F(ResultScreenTest, ShowsTheRunsScoreAgainstTheBestAndItsHitsAndMisses) {
    struct Case {
        const char* what;
        // Empty means that no record is put into the intent data at all, which differs from a
        // record holding zeros, though both leave the best line blank.
        std::optional<Kivomar::Framework::ScoreRecord> record;
        int hits, misses;
        std::string score, best, tally;
    };
    // The tally picks singular or plural for each count separately: 1 and 1 give "1 hit · 1 miss",
    // while 0 and 3 give "0 hits · 3 misses". The best line depends on the record: a new best gets
    // its own words, an older best of 1500 is quoted, and a best of 0 is left out.
    const std::vector<Case> cases = {
        {"a new best", Kivomar::Framework::ScoreRecord{1230, 1230, true}, 123, 4, "Score 1230",
         "New best!", "123 hits \u00b7 4 misses"},
        {"below the best", Kivomar::Framework::ScoreRecord{90, 1500, false}, 1, 1, "Score 90",
         "Best 1500", "1 hit \u00b7 1 miss"},
        {"nothing scored yet", Kivomar::Framework::ScoreRecord{0, 0, false}, 0, 3, "Score 0", "",
         "0 hits \u00b7 3 misses"},
        // A result reached without the play state (a test, a tool) knows no best.
        {"no record", std::nullopt, 0, 3, "Score 0", "", "0 hits \u00b7 3 misses"},
    };
    for (const Case& c : cases) {
        // A static value shared between tests, set to a known zero before the screen is built.
        GlobalInfos::score = 0;
        engine::GameObject& game = engine.CreateGameObject("Game");
        auto& tally = game.AddComponent<RunTally>();
        tally.hits = c.hits;
        tally.misses = c.misses;
        // Entering the state again brings fresh intent data. Without it the previous row's record
        // would still be there for the last row, which needs none. ShowResult then finds a current
        // state and leaves it alone.
        machine->ChangeState<ResultState>(std::make_shared<StateIntentData>());
        if (c.record) {
            machine->CurrentState()->IntentData()->putData(
                Kivomar::Framework::IntentKeys::RUN_SCORE,
                std::make_shared<Kivomar::Framework::ScoreRecord>(*c.record));
        }
        // The screen gets these three lines here because ShowResult does not add them itself; the
        // loop gives each field a text of its own.
        ShowResult(10, 1, true, "Orbix", [this](engine::GameObject& screen) {
            for (auto* text : {&result->m_RunScoreText, &result->m_BestText, &result->m_TallyText})
                *text = &screen.CreateChild("Line").AddComponent<engine::ui::Text>();
        });
        EXPECT_EQ(result->m_RunScoreText->text, c.score) << c.what;
        EXPECT_EQ(result->m_BestText->text, c.best) << c.what;
        EXPECT_EQ(result->m_TallyText->text, c.tally) << c.what;
        // The gold comes from the performance's score, 10 in every row, and not from the record,
        // which holds 1230 in the first.
        EXPECT_EQ(result->m_ScoreText->text, "+10") << c.what << ": the gold stays apart";
        engine.Destroy(result->gameObject());
        // The next row adds a tally of its own, so this one must not remain in the scene.
        engine.Destroy(game);
        engine.Step();
    }
}

TEST_F(ResultScreenTest, HomeRaisesTheHomeClick) {
    ShowResult(12, 2);
    int homes = 0;
    result->OnHomeClick.Subscribe([&] { ++homes; });
    result->Home();
    EXPECT_EQ(homes, 1);
}

}  // namespace
}  // namespace screens_test
