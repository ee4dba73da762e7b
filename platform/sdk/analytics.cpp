/*
 * Builds each event or user property as one line of JSON text by hand and queues it on a
 * JsonLinesFile, whose worker does the disk writes. One process-wide state holds that file, the
 * collection switch and the observers, so observers still hear events while no file is open.
 * Open() has to come before the events that should be kept, and Close() drains the queue before it
 * lets the file go.
 */
#include "platform/sdk/analytics.h"

#include "platform/sdk/json_lines_file.h"
#include "platform/sdk/json_text.h"
#include "platform/sdk/sdk_clock.h"

#include <memory>

namespace engine::sdk {

namespace {

struct AnalyticsState {
    std::unique_ptr<JsonLinesFile> file;
    bool collecting = true;
    Event<const std::string&, const std::vector<Parameter>&> logged;
};

// Built on first use, so code that runs during static initialisation can call in as well.
AnalyticsState& State() {
    static AnalyticsState state;
    return state;
}

void Append(std::string line) {
    if (State().file) State().file->Append(std::move(line));
}

// {"time": ..., then the rest.
std::string LineStart() {
    std::string line;
    line.reserve(512);  // an event line with its parameters, without growing
    line = "{\"time\":";
    AppendJsonNumber(line, WallSeconds());
    return line;
}

void AppendParameter(std::string& line, const Parameter& parameter) {
    AppendJsonString(line, parameter.name);
    line += ':';
    // The held type picks the JSON form: text is quoted and escaped, int64 and double go to their
    // own AppendJsonNumber overload, so an integer level of 3 comes out as "level":3.
    std::visit(
        [&line](const auto& value) {
            using V = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<V, std::string>) {
                AppendJsonString(line, value);
            } else {
                AppendJsonNumber(line, value);
            }
        },
        parameter.value);
}

}  // namespace

void Analytics::Open(const std::filesystem::path& dataDirectory) {
    // The new object touches no disk until its first line, and the assignment destroys the old
    // one, which writes out its queue first. Reopening the same directory thus leaves no two
    // writers on one file.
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
    // Without a file the text is not built at all.
    if (State().file) {
        std::string line = LineStart();
        line += ",\"event\":";
        AppendJsonString(line, name);
        line += ",\"params\":{";
        for (size_t i = 0; i < parameters.size(); ++i) {
            if (i > 0) line += ',';
            AppendParameter(line, parameters[i]);
        }
        line += "}}";
        Append(std::move(line));
    }
    // The name is copied into a string only when someone listens.
    if (State().logged.size() > 0) State().logged.Invoke(std::string(name), parameters);
}

void Analytics::SetUserProperty(std::string_view name, std::string_view value) {
    // Properties go to the file only; the observers of onEventLogged() do not hear them.
    if (!State().collecting) return;
    std::string line = LineStart();
    line += ",\"user_property\":";
    AppendJsonString(line, name);
    line += ",\"value\":";
    AppendJsonString(line, value);
    line += '}';
    Append(std::move(line));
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
