/*
 * Asks the registry for the dependency checker from a coroutine that never suspends, and enables
 * nothing itself.
 */
#include "core/registry/firebase_service.h"

#include "core/registry/bootstrap.h"
#include "core/registry/google_service_checker.h"

namespace Kivomar::HarborSDK {

void FirebaseService::Startup() {
    StartCoroutine([]() -> engine::Routine {
        Bootstrap::GetService<GoogleServiceChecker>();
        co_return;
    }());
}

}  // namespace Kivomar::HarborSDK
