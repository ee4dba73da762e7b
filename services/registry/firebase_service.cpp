/*
 * Start-up runs a coroutine that looks up the dependency checker and then ends, without enabling
 * any service.
 */
#include "services/registry/firebase_service.h"

#include "services/registry/bootstrap.h"
#include "services/registry/google_service_checker.h"

namespace Kivomar::HarborSDK {

void FirebaseService::Startup() {
    StartCoroutine([]() -> engine::Routine {
        Bootstrap::GetService<GoogleServiceChecker>();
        co_return;
    }());
}

}  // namespace Kivomar::HarborSDK
