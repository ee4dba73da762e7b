/*
 * Sets defaults when the dependency check succeeds, fetches after one delay and recolours the
 * panel after another. The steps are not chained: the timers run whether or not the check or the
 * fetch has finished, and the recolouring takes the value the SDK returns at that moment. Space
 * logs both values and recolours again.
 */
#include "services/remote_config/remote_config_menager.h"

#include "platform/engine/engine.h"
#include "platform/engine/input.h"
#include "platform/engine/log.h"
#include "platform/sdk/dependency_check.h"
#include "services/remote_config/change_color_from_remote_config.h"

using engine::sdk::RemoteConfig;

void RemoteConfigMenager::Awake() {
    // Holds the shared flag instead of this, so a late callback needs no live component.
    engine::sdk::CheckAndFixDependenciesAsync(
        [initialized = initialized_](engine::sdk::DependencyStatus status) {
            if (status != engine::sdk::DependencyStatus::Available) {
                engine::LogError(std::string("Could not resolve all remote config dependencies: ") +
                                 engine::sdk::DependencyStatusName(status));
                return;
            }
            RemoteConfig::SetDefaults({{"Camera_follow_paddle", ""}, {"menu_color", ""}});
            // Set after the defaults, so whoever reads true can count on them being in place.
            initialized->store(true);
        });
    Invoke("FetchDataAsync", kFetchDelay, [this] { FetchDataAsync(); });
}

void RemoteConfigMenager::Start() {
    // Counted from Start, the fetch delay from Awake. If the two run close together, the fetch has
    // about 2 - 1 = 1 second to finish; a slower one shows at the next Space.
    Invoke("ChangeColor", kColorDelay, [this] { ChangeColor(); });
}

void RemoteConfigMenager::Update() {
    if (!engine().input().GetKeyDown(engine::KeyCode::Space)) return;
    engine::Log("Camera_follow_paddle: " + RemoteConfig::GetString("Camera_follow_paddle"));
    engine::Log("menu_color: " + RemoteConfig::GetString("menu_color"));
    ChangeColor();
}

void RemoteConfigMenager::ChangeColor() {
    // Without a configUpdate the menu keeps its colours.
    if (configUpdate) configUpdate->ChangeColor();
}

void RemoteConfigMenager::FetchDataAsync() {
    engine::Log("fetching data...");
    // FetchComplete is static, so the fetch may end after this component is gone.
    RemoteConfig::FetchAsync(0, &RemoteConfigMenager::FetchComplete);
}

// On the SDK's thread: the log is thread-safe, and so is the SDK's activation.
void RemoteConfigMenager::FetchComplete(RemoteConfig::FetchState state) {
    if (state == RemoteConfig::FetchState::Canceled) {
        engine::Log("fetch canceled");
    } else if (state == RemoteConfig::FetchState::Faulted) {
        engine::Log("fetch failed");
    } else {
        engine::Log("fetch completed");
    }
    // The state above is only logged; the last fetch status decides whether to activate.
    const RemoteConfig::FetchInfo info = RemoteConfig::Info();
    switch (info.lastFetchStatus) {
        case RemoteConfig::LastFetchStatus::Pending:
            engine::Log("fetch still pending");
            break;
        case RemoteConfig::LastFetchStatus::Success:
            // Does not recolour the panel; that waits for the timer or Space.
            RemoteConfig::ActivateFetched();
            engine::Log("data loaded");
            break;
        case RemoteConfig::LastFetchStatus::Failure:
            if (info.lastFetchFailureReason == RemoteConfig::FetchFailureReason::Throttled)
                engine::Log("fetch throtteled");
            else if (info.lastFetchFailureReason == RemoteConfig::FetchFailureReason::Error)
                engine::Log("failed with unknown reason");
            break;
    }
}
