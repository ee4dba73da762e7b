#pragma once
// Keeps the engagement events the screen states send, in order, with the context they keep up
// to date: the flow's report lists them. No analytics service answers the states yet.

#include "framework/catalogue/engagement_analytic_service.h"
#include "platform/engine/ref.h"

#include <string>
#include <vector>

class EngagementRecorder : public engine::Object,
                           public Kivomar::HarborSDK::IEngagementAnalyticService {
  public:
    std::vector<std::string> events;  // "song_ap", "song_fail", ...

    const Kivomar::HarborSDK::EngagementContext& Context() const override { return context_; }
    IEngagementAnalyticService& UpdateContext(
        const Kivomar::Framework::ISongData& songData) override;
    IEngagementAnalyticService& UpdateContext(
        const Kivomar::Framework::SongPerformance& perf) override;
    IEngagementAnalyticService& UpdateContext(Kivomar::Framework::SongSource source) override;

    void LogEventSongEnd() override { events.push_back("song_end"); }
    void LogEventSongResult() override { events.push_back("song_result"); }
    void LogEventSongFailed() override { events.push_back("song_fail"); }
    void LogEventSongSuggestShow() override { events.push_back("song_suggest_show"); }
    void LogEventSongAp() override { events.push_back("song_ap"); }

  private:
    Kivomar::HarborSDK::EngagementContext context_;
};
