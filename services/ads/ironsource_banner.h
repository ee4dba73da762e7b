#pragma once
// The banner service over the ad network: loads a banner at the asked position and reports
// its events to the development log (clicks and presented screens to analytics too).

#include "core/registry/banner_ads.h"
#include "platform/engine/component.h"

#include <functional>
#include <string>
#include <vector>

namespace Kivomar::HarborSDK {

class IronsourceBanner : public engine::Component, public IBannerAds {
  public:
    static inline const std::string EVENT_BANNER_ADS_SHOW = "bannerads_show";
    static inline const std::string EVENT_BANNER_CLICK = "bannerads_click";

    void Start() override;
    void OnDestroy() override;

    void LoadBanner(BannerPosition position = BannerPosition::BOTTOM) override;
    void HideBanner() override;
    void ShowBanner() override;

  private:
    static void SendClick();
    std::vector<std::function<void()>> unsubscribe_;
};

}  // namespace Kivomar::HarborSDK
