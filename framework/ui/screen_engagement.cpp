/*
 * Looks up the engagement service in the registry on each call, keeping no pointer between calls.
 * EngagementFor also sets the song's context, so callers can log straight on what it returns.
 */
#include "framework/ui/screen_engagement.h"

#include "core/registry/bootstrap.h"

namespace screen_engagement {

using Kivomar::HarborSDK::IEngagementAnalyticService;

IEngagementAnalyticService* Engagement() {
    return Kivomar::HarborSDK::Bootstrap::GetService<IEngagementAnalyticService>();
}

IEngagementAnalyticService* EngagementFor(const Kivomar::Framework::SongPtr& song) {
    IEngagementAnalyticService* analytics = Engagement();
    // One null result covers both a missing service and a missing song, so callers need a single
    // test.
    if (analytics == nullptr || !song) return nullptr;
    return &analytics->UpdateContext(*song);
}

void LogSongImpression(AnaliticsManager::EventId eventId,
                       const Kivomar::Framework::ISongData& song) {
    AnaliticsManager::LogSongImpression(eventId, song.Id(), song.Name(), song.Type(), song.Level(),
                                        song.UnlockCondition());
}

}  // namespace screen_engagement
