#pragma once
// The rewarded-video service, as the advertisement state and the song lists use it. A show
// request ends in at most one of three events, raised on the main thread: the reward, the
// closing of the video, or a failure to show; with no video available it raises none.

#include "platform/engine/event.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Kivomar::HarborSDK {

// What the next rewarded show is reported with; filled before each show, kept between shows.
struct AdsContext {
    std::string SongId;
    std::string SongName;
    std::string Screen;
    std::int32_t Level = 0;
    std::string Type;
};

struct AdPlacement {
    std::string PlacementName;
    std::string RewardName;
    std::int32_t RewardAmount = 0;
};

class IVideoAds {
  public:
    virtual ~IVideoAds() = default;

    virtual void ShowRewardedVideo() = 0;
    virtual void ShowRewardedVideo(const AdPlacement& adPlacement) = 0;
    // Whether a rewarded video can be shown now.
    virtual bool RewardedVideoAvailability() const = 0;
    virtual void LogVideoAds(const std::string& eventName) = 0;
    virtual AdsContext& Context() = 0;
    virtual std::optional<AdPlacement> GetPlacement(const std::string& placementName) = 0;

    virtual engine::Event<>& onVideoAdsOpenedEvent() = 0;
    virtual engine::Event<>& onVideoAdsClosedEvent() = 0;
    // Placement name, reward name, reward amount.
    virtual engine::Event<const std::string&, const std::string&, std::int32_t>&
    onVideoAdRewardedEvent() = 0;
    // The failure's description.
    virtual engine::Event<const std::string&>& onVideoAdShowFailedEvent() = 0;
};

}  // namespace Kivomar::HarborSDK
