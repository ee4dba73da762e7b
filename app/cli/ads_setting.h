#pragma once
// The ad network stand-in's outcome as a setting: TIDEMARK_ADS in the environment, for demos and
// tests that start the game some other way than with --ads (which wins over it).

#include "services/ads/video_ads_mode.h"

#include <ostream>

namespace cli {

inline constexpr const char* kAdsSettingName = "TIDEMARK_ADS";

// `value` (the setting's text, or null when it is not set) read as an outcome; a text that is no
// outcome costs one warning on `err` naming it, and the default (watch) applies.
Kivomar::HarborSDK::VideoAdsMode VideoAdsFromSetting(const char* value, std::ostream& err);

}  // namespace cli
