/*
 * Sends analytics events to the SDK, with names and values converted to the forms used there. The
 * named-value overload of LogEvent converts its list through ToSdkParameters and passes it to the
 * SDK-parameter overload; the overload without parameters calls the SDK itself. Events are dropped
 * while m_isEnable is false, so SetEnable(true) has to come first. That call also reports the
 * start and queues the count of sessions.
 */
#include "services/analytics/firebase_analytics_service.h"

#include "core/registry/do_on_main_thread.h"
#include "platform/engine/log.h"
#include "platform/engine/preferences.h"

#include <algorithm>
#include <cstdint>
#include <exception>

namespace Kivomar::HarborSDK {

namespace {

#ifdef NDEBUG
constexpr bool kDebugBuild = false;
#else
constexpr bool kDebugBuild = true;
#endif

engine::sdk::Parameter ToSdkParameter(const std::string& name, const AnalyticsValue& value) {
    engine::sdk::Parameter parameter{SanitizeAnalyticsName(name), std::string()};
    // 64-bit integers and strings keep their type, and floats widen to double. A bool becomes
    // "True" or "False", and a 32-bit integer becomes text: an int32 7 is sent as "7", an int64 7
    // as a number.
    std::visit(
        [&](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::int64_t> || std::is_same_v<V, std::string>) {
                parameter.value = v;
            } else if constexpr (std::is_same_v<V, float> || std::is_same_v<V, double>) {
                parameter.value = static_cast<double>(v);
            } else if constexpr (std::is_same_v<V, bool>) {
                parameter.value = std::string(v ? "True" : "False");
            } else {
                // A new type added to AnalyticsValue fails to compile here until its conversion is
                // chosen.
                static_assert(std::is_same_v<V, std::int32_t>);
                parameter.value = std::to_string(v);
            }
        },
        value);
    return parameter;
}

}  // namespace

// Only spaces and hyphens are replaced, so "song-fail now" becomes "song_fail_now" and other
// characters pass unchanged. The argument is a copy, so the caller's string stays as it was.
std::string SanitizeAnalyticsName(std::string name) {
    std::replace(name.begin(), name.end(), ' ', '_');
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

std::vector<engine::sdk::Parameter> ToSdkParameters(const AnalyticsParams& param) {
    std::vector<engine::sdk::Parameter> parameters;
    parameters.reserve(param.size());
    for (const auto& [name, value] : param)
        parameters.push_back(ToSdkParameter(name, value));
    return parameters;
}

void FirebaseAnalyticsService::SetEnable(bool enable) {
    // Set before the LogEvent call below, which would otherwise drop the initialize event.
    m_isEnable = enable;
    if (!enable) return;
    engine::sdk::Analytics::SetAnalyticsCollectionEnabled(true);
    engine::Log("Enabling analytics collection.");
    LogEvent("fb_analytics_initialize");
    // CountOpenSession is static, so the queued call holds no pointer to this service and may run
    // after it is gone.
    DoOnMainThread::QueueOnMainThread(&FirebaseAnalyticsService::CountOpenSession);
}

void FirebaseAnalyticsService::CountOpenSession() {
    // With the preferences closed the session is neither counted nor reported.
    if (!engine::Preferences::IsOpen()) return;
    // A missing key reads as 0, so the first counted session is number 1.
    const std::int32_t sessions = engine::Preferences::GetInt(kOpenSessionKey, 0) + 1;
    engine::Preferences::SetInt(kOpenSessionKey, sessions);
    engine::Preferences::Save();
    engine::sdk::Analytics::SetUserProperty(kOpenSessionKey, std::to_string(sessions));
}

void FirebaseAnalyticsService::LogEvent(const std::string& eventName) {
    const std::string name = SanitizeAnalyticsName(eventName);
    if (!m_isEnable) return;
    try {
        engine::sdk::Analytics::LogEvent(name);
    } catch (const std::exception& error) {
        engine::LogError(error.what());
    }
}

void FirebaseAnalyticsService::LogEvent(const std::string& eventName,
                                        const AnalyticsParams& param) {
    LogEvent(eventName, ToSdkParameters(param));
}

void FirebaseAnalyticsService::LogEvent(const std::string& eventName,
                                        const std::vector<engine::sdk::Parameter>& para) {
    // Logged before the enabled test and with the name as given, so debug builds also show events
    // that are then dropped.
    if (kDebugBuild) engine::Log("Analytics event " + eventName);
    const std::string name = SanitizeAnalyticsName(eventName);
    if (!m_isEnable) return;
    try {
        engine::sdk::Analytics::LogEvent(name, para);
    } catch (const std::exception& error) {
        engine::LogError(error.what());
    }
}

}  // namespace Kivomar::HarborSDK
