/*
 * Records the app launch and named events as ordered JSON documents, each dumped to one line and
 * queued on a JsonLinesFile. The app id goes into the launch line, so SetAppId() belongs before
 * TrackAppLaunch(), while the developer key only answers HasDevKey(). Lines tracked while no file
 * is open are dropped.
 */
#include "platform/sdk/attribution.h"

#include "platform/sdk/json_lines_file.h"
#include "platform/sdk/sdk_clock.h"

#include <nlohmann/json.hpp>

#include <memory>

namespace engine::sdk {

namespace {

struct AttributionState {
    std::unique_ptr<JsonLinesFile> file;
    std::string devKey;
    std::string appId;
};

AttributionState& State() {
    static AttributionState state;
    return state;
}

void Append(const nlohmann::ordered_json& line) {
    if (!State().file) return;
    // An indent of -1 keeps the text on one line, as JsonLinesFile needs, and the replace handler
    // turns invalid UTF-8 into U+FFFD where the default would throw.
    State().file->Append(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace

void Attribution::Open(const std::filesystem::path& dataDirectory) {
    State().file = std::make_unique<JsonLinesFile>(dataDirectory / kFileName);
}

void Attribution::Close() {
    State().file.reset();
}

void Attribution::Flush() {
    if (State().file) State().file->Flush();
}

void Attribution::SetDevKey(std::string_view devKey) {
    State().devKey = devKey;
}

void Attribution::SetAppId(std::string_view appId) {
    State().appId = appId;
}

bool Attribution::HasDevKey() {
    return !State().devKey.empty();
}

void Attribution::TrackAppLaunch() {
    nlohmann::ordered_json line;
    line["time"] = WallSeconds();
    line["launch"] = State().appId;
    Append(line);
}

void Attribution::TrackRichEvent(std::string_view name, const Values& values) {
    nlohmann::ordered_json line;
    line["time"] = WallSeconds();
    line["event"] = name;
    // Starts as an object so that an empty list gives {} rather than null. A repeated key keeps
    // its first place but takes the last value.
    nlohmann::ordered_json map = nlohmann::ordered_json::object();
    for (const auto& [key, value] : values)
        map[key] = value;
    line["values"] = std::move(map);
    Append(line);
}

void Attribution::ResetStaticState() {
    Close();
    State().devKey.clear();
    State().appId.clear();
}

}  // namespace engine::sdk
