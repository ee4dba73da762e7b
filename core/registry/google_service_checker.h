#pragma once
// Checks the SDK's dependencies once at start-up; the status arrives from the SDK's thread.
// Once they check out, the services the "firebase" configuration names are enabled, on the
// main thread (none without the configuration).

#include "core/registry/configuration_service.h"
#include "core/registry/firebase_configuration.h"
#include "core/registry/startup.h"
#include "platform/engine/component.h"
#include "platform/sdk/dependency_check.h"

#include <atomic>
#include <memory>

namespace Kivomar::HarborSDK {

class GoogleServiceChecker : public engine::Component, public IStartup {
  public:
    static inline const ServiceConfigurationAttribute serviceConfiguration{"firebase"};

    void Startup() override;
    engine::sdk::DependencyStatus DependencyStatus() const { return *status_; }

  private:
    // Shared with the SDK's callback, which may come after the checker is gone.
    std::shared_ptr<std::atomic<engine::sdk::DependencyStatus>> status_ =
        std::make_shared<std::atomic<engine::sdk::DependencyStatus>>(
            engine::sdk::DependencyStatus::Other);
};

}  // namespace Kivomar::HarborSDK
