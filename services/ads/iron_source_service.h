#pragma once
// Starts the ad network with the "ironsource" configuration: consent reported as granted,
// adapter debugging in debug builds, the units rewarded video, interstitial, offerwall and
// banner, then the integration check. Without its configuration the network stays off.

#include "core/registry/configuration_service.h"
#include "core/registry/startup.h"
#include "platform/engine/component.h"
#include "services/ads/iron_source_configuration.h"

#include <memory>

namespace Kivomar::HarborSDK {

class IronSourceService : public engine::Component, public IStartup {
  public:
    static inline const ServiceConfigurationAttribute serviceConfiguration{"ironsource"};

    std::shared_ptr<IronSourceConfiguration> configuration;

    void Startup() override;
    void OnApplicationPause(bool paused) override;
};

}  // namespace Kivomar::HarborSDK
