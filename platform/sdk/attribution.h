#pragma once
// The install-attribution SDK stand-in: the app launch and rich events, each appended as one JSON
// line to `attribution.jsonl` in the data directory, e.g.
//   {"time": 1766583771.125, "event": "af_open_session", "values": {"af_count": "1"}}
// The developer key is held, never written or logged. Class-wide; main thread only.

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::sdk {

class Attribution {
  public:
    Attribution() = delete;
    static constexpr const char* kFileName = "attribution.jsonl";
    using Values = std::vector<std::pair<std::string, std::string>>;

    static void Open(const std::filesystem::path& dataDirectory);
    static void Close();
    static void Flush();

    static void SetDevKey(std::string_view devKey);
    static void SetAppId(std::string_view appId);
    static bool HasDevKey();
    static void TrackAppLaunch();
    static void TrackRichEvent(std::string_view name, const Values& values);

    static void ResetStaticState();
};

}  // namespace engine::sdk
