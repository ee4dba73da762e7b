#pragma once
// The game's engagement analytics, a plain-object service of the registry: the context is
// updated from the catalogue's song, the run's performance and the song's source.

#include "services/analytics/engagment_analytics.h"

namespace Kivomar::HarborSDK {

class EngagementAnalyticService : public EngagmentAnalytics, public IEngagementAnalyticService {
  public:
    IEngagementAnalyticService& UpdateContext(const Framework::ISongData& songData) override;
    // A performance without a reward or a failed reason empties those fields.
    IEngagementAnalyticService& UpdateContext(const Framework::SongPerformance& perf) override;
    IEngagementAnalyticService& UpdateContext(Framework::SongSource source) override;
};

}  // namespace Kivomar::HarborSDK
