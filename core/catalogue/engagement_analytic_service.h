#pragma once
// The engagement analytics as the screens and states report to it: the context follows the
// current song, the run's performance and where the song was picked, and each event goes out
// with the context of that moment. It lives beside the records it reads, below the states and
// the services layer that implements it. Callers look it up through the registry and send
// nothing when there is none.

#include "core/catalogue/song_data.h"
#include "core/catalogue/song_enums.h"
#include "core/catalogue/song_performance.h"

#include <cstdint>
#include <string>

namespace Kivomar::HarborSDK {

struct EngagementContext {
    std::string SongId;
    std::string SongName;
    std::string SongType;    // "SongList" or "LocalSong"
    std::string Level;       // decimal
    std::string ItemSource;  // "SongList", "Suggestion", "Replay" or "Other"
    std::string Unlock;      // the unlock condition's name
    std::int32_t Progress = 0;
    std::int32_t Score = 0;
    std::int32_t PlayTime = 0;
    std::int32_t NoteMidi = 0;
    std::int32_t PlayTimeMidi = 0;
    std::int32_t Currency = 0;
    std::string CurrencyType;
    std::string Challenge;
    std::string Obstacle;
    std::string AbleToContinue;  // "True" or "False"
};

// Each event goes out with the context as it is at the call.
class IEngagementAnalytics {
  public:
    virtual ~IEngagementAnalytics() = default;

    virtual const EngagementContext& Context() const = 0;
    virtual void LogEventSongEnd() = 0;             // "song_end"
    virtual void LogEventSongStart() = 0;           // "song_start"
    virtual void LogEventSongResult() = 0;          // "song_result"
    virtual void LogEventSongFailed() = 0;          // "song_fail"
    virtual void LogEventSongRevive() = 0;          // "song_revive"
    virtual void LogEventSongSuggestClick() = 0;    // "song_suggest_click"
    virtual void LogEventSongSuggestShow() = 0;     // "song_suggest_show"
    virtual void LogEventSongPreview() = 0;         // "song_preview"
    virtual void LogEventSongPreviewClick() = 0;    // "song_preview_click"
    virtual void LogEventSongImpression() = 0;      // "song_impression"
    virtual void LogEventSongClick() = 0;           // "song_click"
    virtual void LogEventSongAp() = 0;              // "song_ap"
    virtual void LogEventContinueImpression() = 0;  // "continue_impression"
};

// Each UpdateContext returns the service, so that calls chain:
//   analytics.UpdateContext(*song).UpdateContext(perf).LogEventSongFailed();
class IEngagementAnalyticService : public virtual IEngagementAnalytics {
  public:
    virtual IEngagementAnalyticService& UpdateContext(const Framework::ISongData& songData) = 0;
    virtual IEngagementAnalyticService& UpdateContext(const Framework::SongPerformance& perf) = 0;
    virtual IEngagementAnalyticService& UpdateContext(Framework::SongSource source) = 0;
};

}  // namespace Kivomar::HarborSDK
