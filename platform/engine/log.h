#pragma once
// The engine's debug log: one line per call, to stderr, with a level prefix for warnings and
// errors. Safe to call from any thread. Tests install a LogCapture to read the lines back.

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

void Log(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);
void Log(LogLevel level, std::string_view message);

// While alive, every log line is also recorded here; `echo` false keeps stderr quiet.
// Captures nest: the innermost one records.
class LogCapture {
  public:
    explicit LogCapture(bool echo = false);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> Lines() const;
    // True when some line of the level (any level when omitted) contains `fragment`.
    bool Contains(std::string_view fragment) const;
    bool Contains(LogLevel level, std::string_view fragment) const;
    size_t Count(LogLevel level) const;

  private:
    friend void Log(LogLevel, std::string_view);
    mutable std::mutex mutex_;
    std::vector<LogLine> lines_;
    bool echo_;
    LogCapture* outer_;
};

}  // namespace engine
