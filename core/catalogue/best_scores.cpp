/*
 * Keeps one best score per song id in the preferences, writing only when a run beats the stored
 * value.
 */
#include "core/catalogue/best_scores.h"

#include "platform/engine/preferences.h"

#include <algorithm>

namespace Kivomar::Framework {

std::string BestScoreKey(const std::string& songId) {
    return "BEST_SCORE_" + songId;
}

ScoreRecord RecordBestScore(const std::string& songId, std::int32_t score) {
    const std::string key = BestScoreKey(songId);
    const std::int32_t stored = engine::Preferences::GetInt(key, 0);
    // Strictly greater: a tie, or a first run of 0 against the absent-is-0 default, is no new
    // best.
    const bool better = score > stored;
    if (better) engine::Preferences::SetInt(key, score);
    return {score, std::max(stored, score), better};
}

}  // namespace Kivomar::Framework
