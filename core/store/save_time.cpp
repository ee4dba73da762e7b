#include "core/store/save_time.h"

#include "core/store/custom_user_data.h"
#include "platform/engine/log.h"
#include "platform/engine/preferences.h"

#include <chrono>
#include <cmath>

using engine::Preferences;

namespace {
constexpr float kSecondsPerDay = 86400.0f;
constexpr int kLevelsReset = 20;
}  // namespace

void SaveTime::Start() {
    CheckGoldTimers();
    CheckDailyTimers();
}

void SaveTime::OnDestroy() {
    SaveCurrentTimeForGoldIncome();
}

void SaveTime::OnApplicationQuit() {
    Preferences::SetInt("NewGameInstance", 0);
    SaveCurrentTimeForGoldIncome();
}

std::optional<float> SaveTime::GetTimeDifferenceInSeconds(const std::string& timeName) {
    currentDateOffline = progression::Clock::now();
    const auto stored = progression::DecodePackedTimeText(Preferences::GetString(timeName));
    if (!stored) return std::nullopt;
    return static_cast<float>(progression::WholeSecondsBetween(*stored, currentDateOffline));
}

void SaveTime::SaveCurrentTimeForDailyRewards() {
    Preferences::SetString("DailyRewardTime",
                           progression::EncodeLocalTimeText(progression::Clock::now()));
}

void SaveTime::SaveCurrentTimeForGoldIncome() {
    Preferences::SetString("SystemTime",
                           progression::EncodeLocalTimeText(progression::Clock::now()));
}

void SaveTime::ResetSongStars() {
    for (int level = 0; level < kLevelsReset; ++level) {
        Preferences::SetInt("LEVEL_" + std::to_string(level), 0);
    }
}

void SaveTime::CheckGoldTimers() {
    // Time that cannot be measured (the very first start, a clock set back, a damaged value)
    // pays nothing, yet counts as this start's credit: the installation's first credit is then
    // its first start, and the popup's turn of this process is taken.
    const auto away = GetTimeDifferenceInSeconds("SystemTime");
    if (goldManager) goldManager(away && *away > 0 ? *away : 0);
}

void SaveTime::CheckDailyTimers() {
    if (Preferences::GetInt("FirstAppOpening") == 0) {
        SaveCurrentTimeForDailyRewards();
        Preferences::SetInt("FirstAppOpening", 1);
    }
    const auto sinceTick = GetTimeDifferenceInSeconds("DailyRewardTime");
    if (!sinceTick) {
        engine::LogWarning("DailyRewardTime is unreadable; the daily timer starts again now");
        SaveCurrentTimeForDailyRewards();
        return;
    }
    if (*sinceTick < 0) {
        // A clock that once ran ahead must not hold the day counter until that date.
        SaveCurrentTimeForDailyRewards();
        return;
    }
    if (*sinceTick >= kSecondsPerDay) {
        CustomUserData::AddDaysNumber(1);
        ResetSongStars();
        SaveCurrentTimeForDailyRewards();
        if (songStarsReset) songStarsReset();
    }
}
