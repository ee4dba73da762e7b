#pragma once
// The banner advertisement service, as the screen states ask for it.

namespace Kivomar::HarborSDK {

enum class BannerPosition { TOP = 1, BOTTOM = 2 };

class IBannerAds {
  public:
    virtual ~IBannerAds() = default;
    virtual void LoadBanner(BannerPosition position) = 0;
    virtual void HideBanner() = 0;
    virtual void ShowBanner() = 0;
};

}  // namespace Kivomar::HarborSDK
