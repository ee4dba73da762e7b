/*
 * Turns the text of the configuration asset into keys and a consent flag, or into an error value,
 * so that no JSON exception reaches the caller.
 */
#include "services/ads/iron_source_configuration.h"

#include <nlohmann/json.hpp>

namespace Kivomar::HarborSDK {

engine::Result<IronSourceConfiguration> ParseIronSourceConfiguration(const std::string& json) {
    // The last argument turns parse exceptions off, so malformed text comes back as a discarded
    // value.
    const nlohmann::json parsed = nlohmann::json::parse(json, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) return engine::Error{"not a JSON object"};
    IronSourceConfiguration configuration;
    try {
        configuration.appKeyIos = parsed.value("appKeyIos", "");
        configuration.appKeyAndroid = parsed.value("appKeyAndroid", "");
        // An absent field takes its default, while one of the wrong type throws: {"consent": 1}
        // ends in the error below.
        configuration.consent = parsed.value("consent", false);
    } catch (const nlohmann::json::exception&) {
        return engine::Error{"appKeyIos and appKeyAndroid must be texts, consent true or false"};
    }
    return configuration;
}

}  // namespace Kivomar::HarborSDK
