/*
 * Copies song, performance and source data into the shared analytics context as plain text and
 * numbers. Each overload writes only its own fields and leaves the rest as they were, and returns
 * the service so that calls can be chained.
 */
#include "services/analytics/engagement_analytic_service.h"

#include <array>
#include <string>

namespace Kivomar::HarborSDK {

using namespace Kivomar::Framework;

IEngagementAnalyticService& EngagementAnalyticService::UpdateContext(const ISongData& songData) {
    m_context.SongId = songData.Id();
    m_context.SongName = songData.Name();
    // Any type other than LocalSong is reported as "SongList".
    m_context.SongType = songData.Type() == SongType::LocalSong ? "LocalSong" : "SongList";
    m_context.Unlock = UnlockTypeName(songData.UnlockCondition());
    m_context.Level = std::to_string(songData.Level());
    return *this;
}

IEngagementAnalyticService& EngagementAnalyticService::UpdateContext(const SongPerformance& perf) {
    m_context.Progress = perf.Progress;
    m_context.Score = perf.Score;
    m_context.PlayTime = perf.PlayTime;
    m_context.NoteMidi = perf.NoteMidi;
    m_context.PlayTimeMidi = perf.PlayTimeMidi;
    // Without a reward the currency fields are overwritten with blanks and 0, so the previous
    // run's reward does not linger.
    const bool paid = perf.Reward.has_value();
    m_context.CurrencyType = !paid ? ""
                             : perf.Reward->CurrencyType == SoftCurrencyType::SoftCurrency2
                                 ? "SoftCurrency2"
                                 : "SoftCurrency1";
    m_context.Currency = paid ? perf.Reward->Amount : 0;
    // A default reason stands in when the run did not fail, which resets Challenge and Obstacle.
    const SongFailedReason reason = perf.FailedReason.value_or(SongFailedReason{});
    m_context.Challenge = reason.Challenge;
    m_context.Obstacle = reason.Obstacle;
    // Three results: blank for no failure, otherwise "True" or "False".
    m_context.AbleToContinue = !perf.FailedReason ? "" : reason.AbleToContinue ? "True" : "False";
    return *this;
}

IEngagementAnalyticService& EngagementAnalyticService::UpdateContext(SongSource source) {
    static constexpr std::array<const char*, 4> kNames = {"SongList", "Suggestion", "Replay",
                                                          "Other"};
    // The enum's number picks the name, so kNames must keep the order of SongSource: 2 gives
    // "Replay", while 4 is out of range and gives a blank.
    const auto index = static_cast<size_t>(source);
    m_context.ItemSource = index < kNames.size() ? kNames[index] : "";
    return *this;
}

}  // namespace Kivomar::HarborSDK
