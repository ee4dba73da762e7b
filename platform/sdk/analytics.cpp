#include "platform/sdk/analytics.h"

#include "platform/sdk/json_lines_file.h"
#include "platform/sdk/sdk_clock.h"

#include <nlohmann/json.hpp>

#include <memory>

namespace engine::sdk {

namespace {

struct AnalyticsState {
    std::unique_ptr<JsonLinesFile> file;
    bool collecting = true;
    Event<const std::string&, const std::vector<Parameter>&> logged;
};

AnalyticsState& State() {
    static AnalyticsState state;
    return state;
}

void Append(const nlohmann::ordered_json& line) {
    if (State().file) State().file->Append(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace

void Analytics::Open(const std::filesystem::path& dataDirectory) {
    State().file = std::make_unique<JsonLinesFile>(dataDirectory / kFileName);
}

void Analytics::Close() {
    State().file.reset();
}

void Analytics::Flush() {
    if (State().file) State().file->Flush();
}

void Analytics::SetAnalyticsCollectionEnabled(bool enabled) {
    State().collecting = enabled;
}

void Analytics::LogEvent(std::string_view name) {
    LogEvent(name, {});
}

void Analytics::LogEvent(std::string_view name, const std::vector<Parameter>& parameters) {
    if (!State().collecting) return;
    nlohmann::ordered_json line;
    line["time"] = WallSeconds();
    line["event"] = name;
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (const Parameter& parameter : parameters)
        std::visit([&](const auto& value) { params[parameter.name] = value; }, parameter.value);
    line["params"] = std::move(params);
    Append(line);
    State().logged.Invoke(std::string(name), parameters);
}

void Analytics::SetUserProperty(std::string_view name, std::string_view value) {
    if (!State().collecting) return;
    nlohmann::ordered_json line;
    line["time"] = WallSeconds();
    line["user_property"] = name;
    line["value"] = value;
    Append(line);
}

Event<const std::string&, const std::vector<Parameter>&>& Analytics::onEventLogged() {
    return State().logged;
}

void Analytics::ResetStaticState() {
    Close();
    State().collecting = true;
    State().logged.Clear();
}

}  // namespace engine::sdk
