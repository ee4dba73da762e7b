#include "core/catalogue/best_scores.h"

#include "platform/engine/preferences.h"
#include "tests/common/scoped_test_preferences.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Kivomar::Framework::RecordBestScore;

// Runs of one song in order, each against what the earlier ones stored; another song keeps its
// own best.
TEST(BestScores, ARunIsANewBestOnlyWhenItBeatsTheStoredOne) {
    engine::ScopedTestPreferences prefs;
    struct Run {
        const char* song;
        int score;
        int best;
        bool newBest;
    };
    const std::vector<Run> runs = {
        {"song_orbix", 120, 120, true},   // the first run that scores
        {"song_orbix", 90, 120, false},   // worse: the best stays
        {"song_orbix", 120, 120, false},  // equal is no new best
        {"song_saltwind", 40, 40, true},  // another song starts from nothing
        {"song_orbix", 300, 300, true},
        {"song_saltwind", 0, 40, false},  // a run that scored nothing
    };
    for (const Run& run : runs) {
        const auto record = RecordBestScore(run.song, run.score);
        EXPECT_EQ(record.score, run.score) << run.song << " " << run.score;
        EXPECT_EQ(record.best, run.best) << run.song << " " << run.score;
        EXPECT_EQ(record.newBest, run.newBest) << run.song << " " << run.score;
    }
    EXPECT_EQ(engine::Preferences::GetInt("BEST_SCORE_song_orbix"), 300);
}

}  // namespace
