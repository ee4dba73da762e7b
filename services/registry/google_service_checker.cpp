/*
 * Starts the SDK's dependency check and keeps its outcome in status_; a result other than
 * Available is logged as well.
 */
#include "services/registry/google_service_checker.h"

#include "platform/engine/log.h"

#include <string>

namespace Kivomar::HarborSDK {

void GoogleServiceChecker::Startup() {
    // The callback captures a copy of status_ instead of this, so it uses no member of the
    // checker.
    engine::sdk::CheckAndFixDependenciesAsync(
        [status = status_](engine::sdk::DependencyStatus result) {
            status->store(result);
            if (result != engine::sdk::DependencyStatus::Available) {
                engine::LogError(std::string("Could not resolve all analytics dependencies: ") +
                                 engine::sdk::DependencyStatusName(result));
            }
        });
}

}  // namespace Kivomar::HarborSDK
