#pragma once
// The engine's log: one line per call, with a level prefix for warnings and errors. Info lines
// are the debug lines. By default every line goes to stderr; the program narrows the terminal to
// warnings and errors and keeps every line in a log file. Safe to call from any thread. Tests
// install a LogCapture to read the lines back.

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/log_file.h"
#include "platform/engine/result.h"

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

// Lines below `lowest` stay off stderr (the log file still gets them).
void SetTerminalLevel(LogLevel lowest);

// From now on every line is also written to `file`, after its wall-clock time; replaces an
// earlier log file. When a write fails later, stderr says so once and the file is dropped:
// logging never stops the program. The error names the file.
Result<bool> StartLogFile(const std::filesystem::path& file,
                          std::uintmax_t maxBytes = LogFile::kDefaultMaxBytes);
void StopLogFile();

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
