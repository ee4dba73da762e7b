#pragma once
// The interstitial service over the ad network: wired up and reported to analytics, never
// requested by the game. A show that fails for want of a loaded ad (code 509) is reported as
// "fullads_show_notready", any other failure as "fullads_show_failed".

#include "core/registry/interstitial_ads.h"
#include "platform/engine/component.h"
#include "platform/sdk/ad_network.h"

#include <functional>
#include <string>
#include <vector>

namespace Kivomar::HarborSDK {

// The analytics event of a failed interstitial show with `errorCode`.
const char* InterstitialShowFailedEventName(int errorCode);

class IronSourceInterstitial : public engine::Component, public IInterstitialAds {
  public:
    void OnEnable() override;
    void OnDisable() override;

    void LoadInterstitial() override;
    void ShowInterstitial() override;
    void ShowInterstitial(const std::string& placementName) override;
    void LogFullAds(const std::string& eventName) override;
    AdsContext& Context() override { return m_context; }
    engine::Event<const std::string&>& onInterstitialAdLoadFailedEvent() override {
        return loadFailed_;
    }
    engine::Event<const std::string&>& onInterstitialAdShowFailedEvent() override {
        return showFailed_;
    }
    engine::Event<>& onInterstitialAdReadyEvent() override { return ready_; }
    engine::Event<>& onInterstitialAdClosedEvent() override { return closed_; }

  private:
    void OnShowFailed(const engine::sdk::AdError& error);

    engine::Event<const std::string&> loadFailed_;
    engine::Event<> showSucceeded_;
    engine::Event<const std::string&> showFailed_;
    engine::Event<> clicked_;
    engine::Event<> closed_;
    engine::Event<> ready_;
    engine::Event<> opened_;
    AdsContext m_context;
    std::vector<std::function<void()>> unsubscribe_;
};

}  // namespace Kivomar::HarborSDK
