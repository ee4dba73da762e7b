/*
 * Stores and looks up the bag's values as std::any in a map that the first put creates. Both typed
 * getters go through getData, so an absent key, an empty value and a value of another type all
 * read as nothing.
 */
#include "core/statemachine/state_intent_data.h"

namespace Kivomar::Framework {

void StateIntentData::putData(const std::string& key, std::any value) {
    if (!m_data) m_data.emplace();
    (*m_data)[key] = std::move(value);
}

std::any StateIntentData::getData(const std::string& key) const {
    if (!m_data) return {};
    auto found = m_data->find(key);
    return found != m_data->end() ? found->second : std::any();
}

std::any StateIntentData::getData(const std::string& key, std::any defaultValue) const {
    std::any value = getData(key);
    return value.has_value() ? value : defaultValue;
}

std::optional<std::string> StateIntentData::getString(const std::string& key) const {
    const std::any value = getData(key);
    const auto* text = std::any_cast<std::string>(&value);
    return text != nullptr ? std::optional<std::string>(*text) : std::nullopt;
}

// The cast matches the exact stored type: a 64-bit number put as a std::any yields nothing here
// and is not narrowed.
std::optional<std::int32_t> StateIntentData::getInt(const std::string& key) const {
    const std::any value = getData(key);
    const auto* number = std::any_cast<std::int32_t>(&value);
    return number != nullptr ? std::optional<std::int32_t>(*number) : std::nullopt;
}

}  // namespace Kivomar::Framework
