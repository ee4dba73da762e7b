#pragma once
// The rewarded-video service over the ad network. The network's eight rewarded-video events
// are taken to the main thread through DoOnMainThread, reported to analytics and raised as the
// service's callbacks (each only when set; one that throws is logged, never passed on).
// Repeat guard: a show request within 2 s after an accepted one only sends its two game-side
// events, and raises nothing. So that a request the guard swallows never leaves its screen
// waiting for an outcome that cannot come, the guard is down again once the accepted show has
// ended (closed or failed), and the 2 s are real time: the game is frozen (time scale 0) on the
// screens that ask for videos, where 2 s of scaled time never pass.
// GlobalInfos.adsAreReady follows the availability 0.1 s of real time later.

#include "core/registry/video_ads.h"
#include "platform/engine/component.h"
#include "platform/sdk/ad_network.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Kivomar::HarborSDK {

class IronSourceRewardedVideo : public engine::Component, public IVideoAds {
  public:
    static constexpr float kRepeatGuardSeconds = 2.0f;  // real
    static constexpr float kAvailabilityDelay = 0.1f;   // real
    static inline const AdPlacement kDefaultPlacement{"DefaultRewardedVideo", "Virtual Item", 1};

    std::string DynamicUserId;

    void Start() override;
    void OnDestroy() override;

    void ShowRewardedVideo() override;
    void ShowRewardedVideo(const AdPlacement& adPlacement) override;
    bool RewardedVideoAvailability() const override { return rewardedVideoAvailability_; }
    void LogVideoAds(const std::string& eventName) override;
    AdsContext& Context() override { return m_context; }
    std::optional<AdPlacement> GetPlacement(const std::string& placementName) override;

    engine::Event<>& onVideoAdsOpenedEvent() override { return opened_; }
    engine::Event<>& onVideoAdsClosedEvent() override { return closed_; }
    engine::Event<const std::string&, const std::string&, std::int32_t>& onVideoAdRewardedEvent()
        override {
        return rewarded_;
    }
    engine::Event<const std::string&>& onVideoAdShowFailedEvent() override { return failed_; }

    std::int32_t loadedAdsCount_TM() const { return loadedAdsCount_TM_; }

  private:
    void Subscribe();
    void OnAvailabilityChanged(bool available);
    void OnOpened();
    void OnEnded();
    void OnRewarded(const engine::sdk::AdPlacementInfo& placement);
    void OnShowFailed(const engine::sdk::AdError& error);
    engine::Routine PublishAvailability(bool available);
    engine::Routine RestartAdsCount();
    // Raises a callback, logging what it throws.
    template <class... Args>
    void Raise(engine::Event<Args...>& event, Args... args);

    AdsContext m_context;
    bool rewardedVideoAvailability_ = false;
    std::int32_t loadedAdsCount_TM_ = 0;
    engine::Event<> opened_;
    engine::Event<> closed_;
    engine::Event<const std::string&, const std::string&, std::int32_t> rewarded_;
    engine::Event<const std::string&> failed_;
    std::vector<std::function<void()>> unsubscribe_;
};

}  // namespace Kivomar::HarborSDK
