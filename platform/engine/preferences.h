#pragma once
// The process-wide preference store the game reads and writes as the engine's global. Open it
// once at start-up with the data directory and Close() it at quit, which flushes what the game
// did not Save(). Main thread only: every call must come from the thread that opened it.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/preference_store.h"
#include "platform/engine/result.h"

namespace engine {

class Preferences {
  public:
    Preferences() = delete;

    // Opens the store in `dataDirectory`; the value is the store file. The error is logged.
    static Result<std::filesystem::path> Open(const std::filesystem::path& dataDirectory);
    // Flushes and closes; false when the flush failed and changes were lost. True when not open.
    static bool Close();
    static bool IsOpen();

    static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetInt(std::string_view key, std::int32_t value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static std::uint64_t Erasures();
    static bool Save();
    static std::map<std::string, PreferenceValue> WrittenKeys();
    static std::map<std::string, PreferenceValue> AllKeys();
    static std::vector<std::string> UnsavedKeys();
};

}  // namespace engine
