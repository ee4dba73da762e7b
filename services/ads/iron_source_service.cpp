/*
 * Brings the ad network up once its configuration is found, and forwards application pause changes
 * to it. Consent and adapter debugging are set before Init, and the integration check runs after
 * it.
 */
#include "services/ads/iron_source_service.h"

#include "core/registry/bootstrap.h"
#include "platform/engine/engine.h"
#include "platform/sdk/ad_network.h"

namespace Kivomar::HarborSDK {

namespace {
#ifdef NDEBUG
constexpr bool kDebugBuild = false;
#else
constexpr bool kDebugBuild = true;
#endif
}  // namespace

void IronSourceService::Startup() {
    using engine::sdk::AdNetwork;
    using engine::sdk::AdUnit;
    // Without a ConfigurationService in the registry, a configuration assigned beforehand stays in
    // place and is used.
    if (auto* loader = Bootstrap::GetService<ConfigurationService>()) {
        configuration = loader->GetConfiguration<IronSourceService, IronSourceConfiguration>(
            engine().resources());
    }
    if (!configuration) return;
    AdNetwork::SetConsent(true);
    if (kDebugBuild) AdNetwork::SetAdaptersDebug(true);
    AdNetwork::Init(
        engine(), configuration->GetKey(),
        {AdUnit::RewardedVideo, AdUnit::Interstitial, AdUnit::Offerwall, AdUnit::Banner});
    AdNetwork::ValidateIntegration();
}

void IronSourceService::OnApplicationPause(bool paused) {
    engine::sdk::AdNetwork::OnApplicationPause(paused);
}

}  // namespace Kivomar::HarborSDK
