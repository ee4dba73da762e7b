#pragma once
// The best run score per song, kept in the preference store under "BEST_SCORE_{song id}"
// (absent is 0), so the result screen can set a run against it.

#include <cstdint>
#include <string>

namespace Kivomar::Framework {

struct ScoreRecord {
    std::int32_t score = 0;  // this run's
    std::int32_t best = 0;   // the best after this run
    bool newBest = false;    // this run beat the stored best (a first scoring run does too)
};

std::string BestScoreKey(const std::string& songId);

// The end of a run on the song: stores `score` when it beats the stored best.
ScoreRecord RecordBestScore(const std::string& songId, std::int32_t score);

}  // namespace Kivomar::Framework
