/*
 * Abstract interface for loading and showing an interstitial and for hearing how it went; the
 * events are handed out by reference, so callers subscribe on the returned object itself.
 */
#pragma once
// The interstitial advertisement service. Wired up; nothing in the game requests one.

#include "core/registry/video_ads.h"
#include "platform/engine/event.h"

#include <string>

namespace Kivomar::HarborSDK {

class IInterstitialAds {
  public:
    virtual ~IInterstitialAds() = default;
    virtual void LoadInterstitial() = 0;
    virtual void ShowInterstitial() = 0;
    virtual void ShowInterstitial(const std::string& placementName) = 0;
    virtual void LogFullAds(const std::string& eventName) = 0;
    // A mutable reference, so a caller can fill in the fields in place.
    virtual AdsContext& Context() = 0;
    virtual engine::Event<const std::string&>& onInterstitialAdLoadFailedEvent() = 0;
    virtual engine::Event<const std::string&>& onInterstitialAdShowFailedEvent() = 0;
    virtual engine::Event<>& onInterstitialAdReadyEvent() = 0;
    virtual engine::Event<>& onInterstitialAdClosedEvent() = 0;
};

}  // namespace Kivomar::HarborSDK
