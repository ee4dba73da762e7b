/*
 * Builds the engagement events from the song and run values in m_context and sends them. Each
 * public method pairs an event name with a parameter group, and LogEvent announces the name and
 * hands both to the registry's analytics. The groups read the context at the moment of the call,
 * so it has to be updated first; otherwise values of the previous song or run go out with the
 * event.
 */
#include "services/analytics/engagment_analytics.h"

#include "core/registry/bootstrap.h"

namespace Kivomar::HarborSDK {

AnalyticsParams EngagmentAnalytics::SongParams() const {
    return {{"song_id", m_context.SongId},         {"song_name", m_context.SongName},
            {"type_song", m_context.SongType},     {"level", m_context.Level},
            {"item_source", m_context.ItemSource}, {"unlock", m_context.Unlock}};
}

// The same as SongParams without item_source. The two lists are written separately: a field added
// here also reaches song_result and song_fail through ResultParams, while one added to SongParams
// does not.
AnalyticsParams EngagmentAnalytics::ShortSongParams() const {
    return {{"song_id", m_context.SongId},
            {"song_name", m_context.SongName},
            {"type_song", m_context.SongType},
            {"level", m_context.Level},
            {"unlock", m_context.Unlock}};
}

AnalyticsParams EngagmentAnalytics::ResultParams() const {
    AnalyticsParams params = ShortSongParams();
    // Appended behind the 5 short parameters, these 7 make 12, so the order stays song first, then
    // performance.
    params.insert(params.end(), {{"progress", m_context.Progress},
                                 {"score", m_context.Score},
                                 {"playtime", m_context.PlayTime},
                                 {"note_midi", m_context.NoteMidi},
                                 {"playtime_midi", m_context.PlayTimeMidi},
                                 {"currency", m_context.Currency},
                                 {"type_currency", m_context.CurrencyType}});
    return params;
}

void EngagmentAnalytics::LogEvent(const std::string& eventName, const AnalyticsParams& param) {
    // Raised before the service is looked up, so listeners see the name even when there is no
    // analytics service and nothing is sent.
    eventLogged.Invoke(eventName);
    if (IAnalytics* analytics = Bootstrap::GetService<IAnalytics>())
        analytics->LogEvent(eventName, param);
}

void EngagmentAnalytics::LogEventSongStart() {
    LogEvent("song_start", SongParams());
}

void EngagmentAnalytics::LogEventSongEnd() {
    LogEvent("song_end", ShortSongParams());
}

void EngagmentAnalytics::LogEventSongResult() {
    LogEvent("song_result", ResultParams());
}

void EngagmentAnalytics::LogEventSongFailed() {
    AnalyticsParams params = ResultParams();
    // A failed run is reported as a full result plus these 3 values, 15 parameters in all.
    params.insert(params.end(), {{"challenge", m_context.Challenge},
                                 {"obstacle", m_context.Obstacle},
                                 {"AbleToContinue", m_context.AbleToContinue}});
    LogEvent("song_fail", params);
}

void EngagmentAnalytics::LogEventSongRevive() {
    LogEvent("song_revive", ShortSongParams());
}

void EngagmentAnalytics::LogEventSongSuggestShow() {
    LogEvent("song_suggest_show", SongParams());
}

void EngagmentAnalytics::LogEventSongSuggestClick() {
    LogEvent("song_suggest_click", SongParams());
}

void EngagmentAnalytics::LogEventSongPreview() {
    LogEvent("song_preview", SongParams());
}

void EngagmentAnalytics::LogEventSongPreviewClick() {
    LogEvent("song_preview_click", SongParams());
}

void EngagmentAnalytics::LogEventSongImpression() {
    LogEvent("song_impression", ShortSongParams());
}

void EngagmentAnalytics::LogEventSongClick() {
    LogEvent("song_click", SongParams());
}

void EngagmentAnalytics::LogEventSongAp() {
    LogEvent("song_ap", SongParams());
}

void EngagmentAnalytics::LogEventContinueImpression() {
    LogEvent("continue_impression", SongParams());
}

}  // namespace Kivomar::HarborSDK
