/*
 * Turns the environment's text for the rewarded-video outcome into a mode, falling back to watch
 * when the text is missing, empty or unknown.
 */
#include "app/cli/ads_setting.h"

namespace cli {

using Kivomar::HarborSDK::VideoAdsMode;

VideoAdsMode VideoAdsFromSetting(const char* value, std::ostream& err) {
    if (value == nullptr || *value == '\0') return VideoAdsMode::watch;
    if (auto mode = Kivomar::HarborSDK::ParseVideoAdsMode(value)) return *mode;
    err << "tidemark: warning: " << kAdsSettingName << "=\"" << value
        << "\" is not watch, reward, close, unavailable or fail; using watch\n";
    return VideoAdsMode::watch;
}

}  // namespace cli
