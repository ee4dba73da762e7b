#pragma once
// Every intent key and result code the states pass to one another. The states that use them
// declare the same values under their own names (StatePlay::SONG_DATA, StateAds::REWARD_NAME,
// StateRevive::REVIVE_CONTINUE, ...).

#include <cstdint>

namespace Kivomar::Framework::IntentKeys {

inline constexpr const char* SONG_DATA = "song_data";    // the song, an ISongData
inline constexpr const char* SONG_PERF = "song_perf";    // the run's SongPerformance
inline constexpr const char* RUN_SCORE = "run_score";    // the run's ScoreRecord
inline constexpr const char* CONTEXT_SCREEN = "screen";  // "home", "result" or "continue_game"
inline constexpr const char* CONTEXT_TYPE = "type";      // "unlocksong" or "continue"
inline constexpr const char* REWARD_NAME = "ads_reward_name";            // text
inline constexpr const char* REWARD_AMOUNT = "ads_reward_amount";        // 32-bit integer
inline constexpr const char* REWARD_PLACEMENT = "ads_reward_placement";  // text

inline constexpr const char* SCREEN_HOME = "home";
inline constexpr const char* SCREEN_RESULT = "result";
inline constexpr const char* SCREEN_CONTINUE = "continue_game";
inline constexpr const char* TYPE_UNLOCK_SONG = "unlocksong";
inline constexpr const char* TYPE_CONTINUE = "continue";

}  // namespace Kivomar::Framework::IntentKeys

namespace Kivomar::Framework::ResultCodes {

inline constexpr std::int32_t NONE = 0;
inline constexpr std::int32_t REVIVE_CONTINUE = 1;      // the player wants to continue
inline constexpr std::int32_t REVIVE_QUIT = 2;          // the player declined
inline constexpr std::int32_t CODE_ADS_SUCCESS = 1000;  // the video was watched to the reward
inline constexpr std::int32_t CODE_ADS_FAILED = 1001;   // missing, unavailable, failed or closed

}  // namespace Kivomar::Framework::ResultCodes
