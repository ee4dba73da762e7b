/*
 * Parses JSON text into the attribution keys, returning an error rather than throwing on bad
 * input.
 */
#include "services/attribution/appsflyer_configuration.h"

#include <nlohmann/json.hpp>

namespace Kivomar::HarborSDK {

engine::Result<AppsflyerConfiguration> ParseAppsflyerConfiguration(const std::string& json) {
    const nlohmann::json parsed = nlohmann::json::parse(json, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) return engine::Error{"not a JSON object"};
    try {
        // A missing key yields an empty text; a value such as 5 throws and becomes the error
        // below.
        return AppsflyerConfiguration{parsed.value("devKey", ""), parsed.value("appId", "")};
    } catch (const nlohmann::json::exception&) {
        return engine::Error{"devKey and appId must be texts"};
    }
}

}  // namespace Kivomar::HarborSDK
