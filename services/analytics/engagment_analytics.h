#pragma once
// The services layer's engagement analytics: it owns the context and sends each event, with
// the context's values under the event's parameter names, through the registry's IAnalytics.
// Nothing is sent when the registry has no analytics service.

#include "core/catalogue/engagement_analytic_service.h"
#include "core/registry/analytics.h"
#include "platform/engine/event.h"
#include "platform/engine/ref.h"

#include <string>

namespace Kivomar::HarborSDK {

class EngagmentAnalytics : public engine::Object, public virtual IEngagementAnalytics {
  public:
    const EngagementContext& Context() const override { return m_context; }
    void LogEventSongEnd() override;
    void LogEventSongStart() override;
    void LogEventSongResult() override;
    void LogEventSongFailed() override;
    void LogEventSongRevive() override;
    void LogEventSongSuggestClick() override;
    void LogEventSongSuggestShow() override;
    void LogEventSongPreview() override;
    void LogEventSongPreviewClick() override;
    void LogEventSongImpression() override;
    void LogEventSongClick() override;
    void LogEventSongAp() override;
    void LogEventContinueImpression() override;

    // Every event's name as it is sent, for a debug view (the flow's report).
    engine::Event<const std::string&> eventLogged;

  protected:
    virtual void LogEvent(const std::string& eventName, const AnalyticsParams& param);

    EngagementContext m_context;

  private:
    // The parameter groups of the events, in their order.
    AnalyticsParams SongParams() const;       // id, name, type, level, item source, unlock
    AnalyticsParams ShortSongParams() const;  // id, name, type, level, unlock
    AnalyticsParams ResultParams() const;     // the short ones, then the performance
};

}  // namespace Kivomar::HarborSDK
