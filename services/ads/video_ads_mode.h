#pragma once
// What every rewarded video ends in (--ads): the ad network stand-in's outcome.

#include "platform/sdk/ad_network.h"

#include <optional>
#include <string_view>

namespace Kivomar::HarborSDK {

using VideoAdsMode = engine::sdk::AdOutcome;

inline std::optional<VideoAdsMode> ParseVideoAdsMode(std::string_view text) {
    return engine::sdk::ParseAdOutcome(text);
}

}  // namespace Kivomar::HarborSDK
