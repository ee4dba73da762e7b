#pragma once
// The game's own rewarded-video entry (the gallery's watch buttons use it): it follows the ad
// network's availability and asks for a video only when one is there. It reports no outcome
// and sends no analytics.

#include "core/registry/singleton.h"
#include "platform/engine/event.h"

class AdManager : public Singleton<AdManager> {
  public:
    bool rewardedVideoAvailability = false;

    void Start() override;
    void OnDestroy() override;
    void ShowRewardedAd();

  private:
    int subscription_ = 0;
};
