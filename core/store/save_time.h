#pragma once
// Keeps wall-clock time across launches for the menu scene: credits offline gold for the time
// away and advances the day counter once 24 hours have passed since the last day tick.
// A stored time that is missing, unreadable or in the future (the clock was set back) earns
// nothing: no gold, no day.

#include "core/store/packed_date.h"
#include "platform/engine/component.h"

#include <functional>
#include <optional>
#include <string>

class SaveTime : public engine::Component {
  public:
    // The gold manager's AddGoldOffline(seconds), bound by the menu scene.
    std::function<void(float seconds)> goldManager;
    // Called after a day tick has reset the songs' best stars: the menu scene refreshes what
    // shows them and tells the player.
    std::function<void()> songStarsReset;
    progression::Clock::time_point currentDateOffline{};

    void Start() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

    // Whole seconds since the time stored under `timeName`; empty when none can be read.
    std::optional<float> GetTimeDifferenceInSeconds(const std::string& timeName);
    void SaveCurrentTimeForDailyRewards();
    void SaveCurrentTimeForGoldIncome();
    static void ResetSongStars();

    void CheckGoldTimers();
    void CheckDailyTimers();
};

// Empty scene components that exist only by name.
class DailyRewards : public engine::Component {};
class DateTimeTests : public engine::Component {};
