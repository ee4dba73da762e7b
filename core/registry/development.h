#pragma once
// The services layer's switchable log. Logging is on from program start; debug builds keep it
// on whatever SetActiveLog is told.

#include <atomic>
#include <string_view>

namespace Kivomar::HarborSDK {

class Development {
  public:
    Development() = delete;

    // The engine's log levels, by number.
    enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

    static inline std::atomic<bool> isActiveLog{true};

    static void SetActiveLog(bool isActive);
    // Errors and exceptions as error lines, warnings as warnings, plain lines as plain lines;
    // asserts write nothing.
    static void Log(std::string_view s, LogType type = LogType::Log);
};

}  // namespace Kivomar::HarborSDK
