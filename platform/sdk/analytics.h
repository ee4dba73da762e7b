#pragma once
// The analytics SDK stand-in: events with named, typed parameters and user properties, each
// appended as one JSON line to `analytics.jsonl` in the data directory:
//   {"time": 1766583771.125, "event": "song_start", "params": {"song_id": "orbix", "level": 3}}
//   {"time": 1766583771.125, "user_property": "kivo_open_session", "value": "3"}
// Parameters keep their order; text, integer and floating values keep their JSON types. The
// line is built on the calling thread and written on a worker, so an event costs the frame a
// few microseconds. Class-wide, like the SDK it stands in for; main thread only, except where
// said. Without Open() events reach only the observers.

#include "platform/engine/event.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine::sdk {

struct Parameter {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;
};

class Analytics {
  public:
    Analytics() = delete;
    static constexpr const char* kFileName = "analytics.jsonl";

    // Events from now on go to `dataDirectory`/analytics.jsonl (rotated at 10 MB).
    static void Open(const std::filesystem::path& dataDirectory);
    // Writes what is queued and stops writing.
    static void Close();
    // Blocks until every event so far is on disk (tests, benchmarks).
    static void Flush();

    // On by default; while off, events and properties are dropped.
    static void SetAnalyticsCollectionEnabled(bool enabled);
    static void LogEvent(std::string_view name);
    static void LogEvent(std::string_view name, const std::vector<Parameter>& parameters);
    static void SetUserProperty(std::string_view name, std::string_view value);

    // Every event as it is logged, for a debug view (the flow's report, tests).
    static Event<const std::string&, const std::vector<Parameter>&>& onEventLogged();
    // Tests: closed, collection on, no observers.
    static void ResetStaticState();
};

}  // namespace engine::sdk
