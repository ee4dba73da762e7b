/*
 * Opens three services on one data directory and closes them once background work has ended.
 */
#include "platform/sdk/sdk_services.h"

#include "platform/sdk/analytics.h"
#include "platform/sdk/attribution.h"
#include "platform/sdk/dependency_check.h"
#include "platform/sdk/messaging.h"
#include "platform/sdk/remote_config.h"

namespace engine::sdk {

void OpenServices(const std::filesystem::path& dataDirectory) {
    Analytics::Open(dataDirectory);
    Attribution::Open(dataDirectory);
    Messaging::Open(dataDirectory);
}

void CloseServices() {
    // Fetch callbacks run on the worker and may still use these services, so waiting comes first.
    RemoteConfig::WaitForFetches();
    WaitForDependencyChecks();
    Analytics::Close();
    Attribution::Close();
    Messaging::Close();
}

}  // namespace engine::sdk
