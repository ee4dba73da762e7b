#pragma once
// The attribution configuration asset "appsflyer" (assets/config/appsflyer.json):
//   {"devKey": "...", "appId": "..."}
// The developer key is a secret: never logged.

#include "platform/engine/result.h"

#include <string>

namespace Kivomar::HarborSDK {

struct AppsflyerConfiguration {
    std::string devKey;
    std::string appId;
};

// The error names what is wrong; the caller names the file.
engine::Result<AppsflyerConfiguration> ParseAppsflyerConfiguration(const std::string& json);

}  // namespace Kivomar::HarborSDK
