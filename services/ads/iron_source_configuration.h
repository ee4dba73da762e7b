#pragma once
// The ad network's configuration asset "ironsource" (assets/config/ironsource.json):
//   {"appKeyIos": "...", "appKeyAndroid": "...", "consent": true}

#include "platform/engine/result.h"

#include <string>

namespace Kivomar::HarborSDK {

struct IronSourceConfiguration {
    std::string appKeyIos;
    std::string appKeyAndroid;
    bool consent = false;

    const std::string& GetKey() const { return appKeyAndroid; }
};

// The error names what is wrong; the caller names the file.
engine::Result<IronSourceConfiguration> ParseIronSourceConfiguration(const std::string& json);

}  // namespace Kivomar::HarborSDK
