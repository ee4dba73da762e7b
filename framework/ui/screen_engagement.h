#pragma once
// How the screens report: engagement events through the registry's engagement analytics (none:
// nothing is sent), game-side events through AnaliticsManager.

#include "core/catalogue/engagement_analytic_service.h"
#include "core/catalogue/song_data.h"
#include "gameplay/run/analitics_manager.h"

namespace screen_engagement {

// The registry's engagement analytics; null without one.
Kivomar::HarborSDK::IEngagementAnalyticService* Engagement();
// The same with its context updated from `song`; null without one or without a song.
Kivomar::HarborSDK::IEngagementAnalyticService* EngagementFor(
    const Kivomar::Framework::SongPtr& song);
// A game-side song-list event with the song's own values.
void LogSongImpression(AnaliticsManager::EventId eventId,
                       const Kivomar::Framework::ISongData& song);

}  // namespace screen_engagement
