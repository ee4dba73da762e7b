#pragma once
// The outcome of one song run: built by the game listener when the play state asks, carried to
// the result screen under "song_perf" and copied into the analytics context. This game fills
// Stars, Score, Progress (whole percent of the song reached), Reward and FailedReason; the other
// fields keep their defaults.

#include <cstdint>
#include <optional>
#include <string>

namespace Kivomar::Framework {

enum class SoftCurrencyType { SoftCurrency1 = 0, SoftCurrency2 = 1 };

struct SongReward {
    std::int32_t Amount = 1;
    SoftCurrencyType CurrencyType = SoftCurrencyType::SoftCurrency1;
};

struct SongFailedReason {
    std::string Challenge;
    std::string Obstacle;
    bool AbleToContinue = true;
};

struct SongPerformance {
    std::string SongName;
    std::int32_t Stars = 0;
    std::int32_t Score = 0;
    std::int32_t PlayTime = 0;
    std::int32_t Progress = 0;
    std::int32_t NoteMidi = 0;
    std::int32_t PlayTimeMidi = 0;
    std::optional<SongReward> Reward;
    std::optional<SongFailedReason> FailedReason;
};

}  // namespace Kivomar::Framework
