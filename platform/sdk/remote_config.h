#pragma once
// The remote-configuration SDK stand-in. Its "server" is a JSON file of keys and values, named
// by path or file:// URL (SetSource, from --remote-config):
//   {"menu_color": "#FF0000", "Camera_follow_paddle": "1"}
// A fetch reads it on a worker thread and keeps the values apart until Activate() makes them the
// current ones; reads fall back on the defaults. A fetch fails (reason error, one warning naming
// the file) without a source, for a file that cannot be read or parsed, and for any other kind
// of URL; a fetch asked for while one runs completes at once as pending; more than five fetches
// in a minute are throttled for the rest of that minute. Class-wide; main thread only, except
// that the fetch's completion runs on the worker.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine::sdk {

class RemoteConfig {
  public:
    RemoteConfig() = delete;

    enum class FetchState { Completed, Canceled, Faulted };
    enum class LastFetchStatus { Success = 0, Failure = 1, Pending = 2 };
    enum class FetchFailureReason { Invalid = 0, Throttled = 1, Error = 2 };
    struct FetchInfo {
        LastFetchStatus lastFetchStatus = LastFetchStatus::Success;
        FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
        double throttledEndTime = 0;  // wall seconds
        double fetchTime = 0;         // wall seconds of the last successful fetch
    };
    struct Settings {
        bool IsDeveloperMode = false;
    };

    static void SetSource(std::string pathOrUrl);
    static void SetDefaults(const std::map<std::string, std::string>& defaults);
    static Settings GetSettings();
    static void SetSettings(Settings settings);

    // `done` runs on the worker thread once the fetch ends. Values fetched less than
    // `cacheExpirationHours` ago are kept without reading the source again.
    static void FetchAsync(double cacheExpirationHours, std::function<void(FetchState)> done);
    // The fetched values become the current ones; false when there were none to activate.
    static bool ActivateFetched();
    static FetchInfo Info();

    static std::string GetString(const std::string& key);
    static std::int64_t GetLong(const std::string& key);
    static double GetDouble(const std::string& key);
    static bool GetBool(const std::string& key);
    static std::vector<std::string> Keys();

    // Blocks until no fetch runs (tests, shutdown).
    static void WaitForFetches();
    // Tests: no source, values, defaults or fetches.
    static void ResetStaticState();
};

// The outcome of reading a source: its keys and text values, or what was wrong.
struct RemoteValues {
    std::map<std::string, std::string> values;
    std::string error;  // empty when read
};
RemoteValues ReadRemoteValues(const std::string& pathOrUrl);

}  // namespace engine::sdk
