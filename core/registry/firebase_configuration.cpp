/*
 * Turns configuration text into three switches, or into an error the caller can log.
 */
#include "core/registry/firebase_configuration.h"

#include <nlohmann/json.hpp>

namespace Kivomar::HarborSDK {

engine::Result<FirebaseConfiguration> ParseFirebaseConfiguration(const std::string& json) {
    // With exceptions off, malformed text comes back as a discarded value instead of throwing.
    const nlohmann::json parsed = nlohmann::json::parse(json, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) return engine::Error{"not a JSON object"};
    try {
        // A missing key gives false; a present one of another type, such as "analytics": 1,
        // throws.
        return FirebaseConfiguration{parsed.value("analytics", false),
                                     parsed.value("messaging", false),
                                     parsed.value("remoteConfig", false)};
    } catch (const nlohmann::json::exception&) {
        return engine::Error{"analytics, messaging and remoteConfig must be true or false"};
    }
}

}  // namespace Kivomar::HarborSDK
