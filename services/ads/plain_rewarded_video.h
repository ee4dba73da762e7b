#pragma once
// A plain stand-in for the rewarded-video service: no picture, only outcomes. Its mode decides
// what every show request ends in, so that the screen flow meets each of them:
//   reward       opened, then the reward, then closed;
//   close        opened, then closed without a reward;
//   fail         the failure to show;
//   unavailable  no video is available: a request raises nothing.
// The outcome arrives as an outside SDK's would: some real time after the request (the game is
// often frozen then), queued to the main thread. GlobalInfos.adsAreReady follows the
// availability 0.1 s of real time after it changes.

#include "platform/engine/component.h"
#include "services/registry/video_ads.h"

#include <optional>
#include <string>
#include <string_view>

namespace Kivomar::HarborSDK {

enum class VideoAdsMode { reward, close, unavailable, fail };

// "reward", "close", "unavailable" or "fail"; anything else is nothing.
std::optional<VideoAdsMode> ParseVideoAdsMode(std::string_view text);

class PlainRewardedVideo : public engine::Component, public IVideoAds {
  public:
    static constexpr float kOutcomeDelay = 0.5f;       // real seconds after a show request
    static constexpr float kAvailabilityDelay = 0.1f;  // real seconds
    static inline const AdPlacement kDefaultPlacement{"DefaultRewardedVideo", "Virtual Item", 1};

    VideoAdsMode mode() const { return mode_; }
    void SetMode(VideoAdsMode mode);
    // A shown video whose outcome has not been raised yet.
    bool playing() const { return playing_; }

    void Start() override;

    void ShowRewardedVideo() override { ShowRewardedVideo(kDefaultPlacement); }
    // A request while a video plays is ignored.
    void ShowRewardedVideo(const AdPlacement& adPlacement) override;
    bool RewardedVideoAvailability() const override { return mode_ != VideoAdsMode::unavailable; }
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

  private:
    engine::Routine PublishAvailability();
    // The outcome is the mode's at the request.
    engine::Routine Play(AdPlacement placement, VideoAdsMode outcome);
    void RaiseOutcome(const AdPlacement& placement, VideoAdsMode outcome);

    VideoAdsMode mode_ = VideoAdsMode::reward;
    AdsContext m_context;
    bool playing_ = false;
    engine::Event<> opened_;
    engine::Event<> closed_;
    engine::Event<const std::string&, const std::string&, std::int32_t> rewarded_;
    engine::Event<const std::string&> failed_;
};

}  // namespace Kivomar::HarborSDK
