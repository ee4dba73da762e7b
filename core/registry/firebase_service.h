#pragma once
// Base of the SDK's three services (analytics, messaging, remote configuration). Each stays off
// until something sets Enable; the start-up only waits for the dependency checker.

#include "core/registry/firebase_configuration.h"
#include "core/registry/startup.h"
#include "platform/engine/component.h"

namespace Kivomar::HarborSDK {

class FirebaseService : public engine::Component {
  public:
    virtual void Startup();
    virtual bool Enable() const = 0;
    virtual void SetEnable(bool enable) = 0;
    // Whether the product's configuration turns this service on.
    virtual bool EnabledBy(const FirebaseConfiguration& configuration) const = 0;
};

}  // namespace Kivomar::HarborSDK
