#pragma once
// The product's choice of which of the SDK's services run (configuration asset "firebase",
// assets/config/firebase.json): {"analytics": false, "messaging": false, "remoteConfig": false}.
// Shipped all off, as nothing in the game turns them on.

#include "platform/engine/result.h"

#include <string>

namespace Kivomar::HarborSDK {

struct FirebaseConfiguration {
    bool analytics = false;
    bool messaging = false;
    bool remoteConfig = false;
};

// The error names what is wrong; the caller names the file.
engine::Result<FirebaseConfiguration> ParseFirebaseConfiguration(const std::string& json);

}  // namespace Kivomar::HarborSDK
