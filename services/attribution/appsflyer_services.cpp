/*
 * Turns analytics calls into events of the attribution SDK. Startup fetches the keys and hands
 * them to the virtual Init, so the subclass decides what the SDK is given. The Android and iOS
 * variants set the key and the application id before they report the launch, and send the session
 * event last. Both LogEvent overloads end in Attribution::TrackRichEvent; the editor's overrides
 * log first and then call the base ones.
 */
#include "services/attribution/appsflyer_services.h"

#include "core/registry/bootstrap.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/sdk/attribution.h"

namespace Kivomar::HarborSDK {

using engine::sdk::Attribution;

namespace {

// The desktop's own application id, where a phone would use its package's.
constexpr const char* kPackageIdentifier = "org.tidemark.game";

// Booleans are picked out before the numeric branch because std::to_string would take one too and
// give "1" for true. Floating numbers come out with six decimals, so 1.5 becomes "1.500000".
std::string ValueText(const AnalyticsValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::string>) {
                return v;
            } else if constexpr (std::is_same_v<V, bool>) {
                return v ? "True" : "False";
            } else {
                return std::to_string(v);
            }
        },
        value);
}

Attribution::Values Ordered(const AnalyticsParams& param) {
    Attribution::Values values;
    for (const auto& [key, value] : param)
        values.emplace_back(key, ValueText(value));
    return values;
}

}  // namespace

void AppsflyerService::Startup() {
    // With no ConfigurationService registered nothing is assigned, and the null check below ends
    // start-up before Init.
    if (auto* loader = Bootstrap::GetService<ConfigurationService>()) {
        configuration = loader->GetConfiguration<AppsflyerService, AppsflyerConfiguration>(
            engine().resources());
    }
    // Without its keys the SDK has nothing to report under: it stays off.
    if (!configuration) return;
    Init(configuration->devKey, configuration->appId);
}

void AppsflyerService::LogEvent(const std::string& eventName) {
    Attribution::TrackRichEvent(eventName, {{"af_count", "1"}});
}

void AppsflyerService::LogEvent(const std::string& eventName, const AnalyticsParams& param) {
    Attribution::TrackRichEvent(eventName, Ordered(param));
}

void AppsflyerAndroidService::Init(const std::string& devKey, const std::string&) {
    Attribution::SetDevKey(devKey);
    // The configured application id is left unused here; the constant takes its place.
    Attribution::SetAppId(kPackageIdentifier);
    Attribution::TrackAppLaunch();
    IsInitialized = true;
    LogEvent("af_open_session");
}

void AppsflyerIosService::Init(const std::string& devKey, const std::string& appId) {
    Attribution::SetDevKey(devKey);
    Attribution::SetAppId(appId);
    Attribution::TrackAppLaunch();
    IsInitialized = true;
    LogEvent("af_open_session");
}

void AppsflyerEditorService::Init(const std::string& devKey, const std::string&) {
    engine::Log(std::string("[Editor] attribution developer key ") +
                (devKey.empty() ? "missing" : "set"));
    // Resolves to the editor's override, so the event is logged before it is recorded.
    // IsInitialized stays false on this path.
    LogEvent("af_open_session");
}

void AppsflyerEditorService::LogEvent(const std::string& eventName) {
    engine::Log("[Editor] LogEvent " + eventName);
    AppsflyerService::LogEvent(eventName);
}

void AppsflyerEditorService::LogEvent(const std::string& eventName, const AnalyticsParams& param) {
    std::string line = "[Editor] LogEvent params: ";
    for (const auto& [key, value] : param)
        line += key + "=" + ValueText(value) + ", ";
    engine::Log(line);
    AppsflyerService::LogEvent(eventName, param);
}

}  // namespace Kivomar::HarborSDK
