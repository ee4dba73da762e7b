/*
 * Ties the dependency check to the services: Startup loads the configuration, then starts the
 * check, whose callback records the status and queues EnableServices.
 */
#include "core/registry/google_service_checker.h"

#include "core/registry/bootstrap.h"
#include "core/registry/do_on_main_thread.h"
#include "core/registry/firebase_service.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"

#include <string>

namespace Kivomar::HarborSDK {

namespace {

void EnableServices(const FirebaseConfiguration& configuration) {
    Bootstrap* registry = Bootstrap::Instance();
    // This runs from the queue, some time after the callback, so the registry is looked up afresh
    // and may be null.
    if (registry == nullptr) return;
    for (FirebaseService* service : registry->GetRequiredServices<FirebaseService>()) {
        // A service the configuration leaves off is not switched off here; it keeps the state it
        // had.
        if (service->EnabledBy(configuration)) service->SetEnable(true);
    }
}

}  // namespace

void GoogleServiceChecker::Startup() {
    std::shared_ptr<FirebaseConfiguration> configuration;
    if (auto* loader = Bootstrap::GetService<ConfigurationService>()) {
        configuration = loader->GetConfiguration<GoogleServiceChecker, FirebaseConfiguration>(
            engine().resources());
    }
    // Captures no `this`. The shared pointer keeps the configuration alive through the callback
    // and the queued action.
    engine::sdk::CheckAndFixDependenciesAsync([status = status_, configuration](
                                                  engine::sdk::DependencyStatus result) {
        status->store(result);
        if (result == engine::sdk::DependencyStatus::Available && configuration)
            DoOnMainThread::QueueOnMainThread([configuration] { EnableServices(*configuration); });
        if (result != engine::sdk::DependencyStatus::Available) {
            engine::LogError(std::string("Could not resolve all analytics dependencies: ") +
                             engine::sdk::DependencyStatusName(result));
        }
    });
}

}  // namespace Kivomar::HarborSDK
