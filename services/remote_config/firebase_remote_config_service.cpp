/*
 * Takes remote configuration from enabling to activation. SetEnable(true) changes the settings and
 * starts a fetch. The fetch callback reduces the SDK's state to a failed flag and queues
 * FetchComplete on the main thread, which activates the values and calls the static completion
 * hook. The getters read straight from the SDK and do not look at m_enable.
 */
#include "services/remote_config/firebase_remote_config_service.h"

#include "core/registry/do_on_main_thread.h"
#include "platform/engine/log.h"

#include <iomanip>
#include <sstream>

namespace Kivomar::HarborSDK {

using engine::sdk::RemoteConfig;

namespace {

// Fixed notation keeps large times readable: 1234567.5 gives "1234567.500", where a stream's
// default format would give "1.23457e+06".
std::string SecondsText(double seconds) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(3) << seconds;
    return text.str();
}

}  // namespace

void FirebaseRemoteConfigService::SetEnable(bool enable) {
    m_enable = enable;
    // Turning it off just clears the flag; settings and values already active are not touched.
    if (!enable) return;
    // Read, changed and written back, so the other settings keep their values. This comes before
    // the fetch so that the fetch runs under them.
    RemoteConfig::Settings settings = RemoteConfig::GetSettings();
    settings.IsDeveloperMode = true;
    RemoteConfig::SetSettings(settings);
    FetchRemoteDataData(false);
    engine::Log("RemoteConfig configured and ready!");
}

void FirebaseRemoteConfigService::FetchRemoteDataData(bool) {
    engine::Log("RemoteConfig Fetching data...");
    RemoteConfig::FetchAsync(remoteConfigFetchTimeExpire, [](RemoteConfig::FetchState state) {
        const bool failed = state != RemoteConfig::FetchState::Completed;
        if (state == RemoteConfig::FetchState::Canceled)
            engine::Log("RemoteConfig Fetch canceled.");
        if (state == RemoteConfig::FetchState::Faulted)
            engine::Log("RemoteConfig Fetch encountered an error.");
        // The flag is all that is captured and FetchComplete is static, so the queued call does
        // not need this object.
        DoOnMainThread::QueueOnMainThread([failed] { FetchComplete(failed); });
    });
}

void FirebaseRemoteConfigService::FetchComplete(bool failed) {
    if (failed) {
        engine::Log("RemoteConfig Fetch failed");
        // The hook may be unset, and calling an empty std::function throws std::bad_function_call.
        if (onRemoteConfigFetchComplete) onRemoteConfigFetchComplete(false);
        return;
    }
    engine::Log("RemoteConfig Fetch completed successfully");
    const RemoteConfig::FetchInfo info = RemoteConfig::Info();
    using Status = RemoteConfig::LastFetchStatus;
    using Reason = RemoteConfig::FetchFailureReason;
    if (info.lastFetchStatus == Status::Pending) {
        engine::Log("RemoteConfig Latest Fetch call still pending.");
    } else if (info.lastFetchStatus == Status::Failure) {
        if (info.lastFetchFailureReason == Reason::Throttled)
            engine::Log("RemoteConfig Fetch throttled until " + SecondsText(info.throttledEndTime));
        else if (info.lastFetchFailureReason == Reason::Error)
            engine::Log("RemoteConfig Fetch failed for unknown reason");
    } else {
        // Reached when the status is neither Pending nor Failure; those two leave the active
        // values as they were.
        RemoteConfig::ActivateFetched();
        engine::Log("RemoteConfig Remote data loaded and ready (last fetch time " +
                    SecondsText(info.fetchTime) + ").");
    }
    if (onRemoteConfigFetchComplete) onRemoteConfigFetchComplete(true);
}

std::int64_t FirebaseRemoteConfigService::GetIntValueRemoteConfig(const std::string& name) {
    return RemoteConfig::GetLong(name);
}

double FirebaseRemoteConfigService::GetFloatValueRemoteConfig(const std::string& name) {
    return RemoteConfig::GetDouble(name);
}

std::string FirebaseRemoteConfigService::GetStringValueRemoteConfig(const std::string& name) {
    return RemoteConfig::GetString(name);
}

bool FirebaseRemoteConfigService::GetBoolValueRemoteConfig(const std::string& name) {
    return RemoteConfig::GetBool(name);
}

void FirebaseRemoteConfigService::DisplayAllKeys() {
    engine::Log("RemoteConfig Current Keys:");
    for (const std::string& key : RemoteConfig::Keys())
        engine::Log("    " + key);
}

}  // namespace Kivomar::HarborSDK
