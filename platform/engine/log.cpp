/*
 * Delivers each log line to up to three places: the innermost LogCapture, stderr and the log file.
 * The shorter logging functions end in Log(level, text), which passes the text through
 * PrintableText and then delivers it under one global mutex. That mutex also guards the current
 * capture, the terminal level and the current file; these are function-local statics, so they
 * exist at first use even if another static's constructor logs. Where both locks are needed, the
 * global one is taken before the capture's own.
 */
#include "platform/engine/log.h"

#include "platform/engine/printable_text.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <memory>

namespace engine {
namespace {

std::mutex& GlobalMutex() {
    static std::mutex mutex;
    return mutex;
}

LogCapture*& CurrentCapture() {
    static LogCapture* capture = nullptr;
    return capture;
}

LogLevel& TerminalLevel() {
    static LogLevel lowest = LogLevel::Info;
    return lowest;
}

std::unique_ptr<LogFile>& CurrentFile() {
    static std::unique_ptr<LogFile> file;
    return file;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning:
            return "warning: ";
        case LogLevel::Error:
            return "error: ";
        case LogLevel::Info:
            break;
    }
    return "";
}

// "2026-12-24 18:30:05.123 ": local time to the millisecond.
std::string TimeStamp() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    // Only the part within the second: 5123 ms since the epoch gives 5123 % 1000 = 123.
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() %
        1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[32];
    const size_t length = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    std::snprintf(text + length, sizeof text - length, ".%03d ", static_cast<int>(millis));
    return text;
}

// Needs the global mutex held, as Log does, since it uses and may reset the current file.
void WriteToFile(LogLevel level, std::string_view message) {
    std::unique_ptr<LogFile>& file = CurrentFile();
    if (!file) return;
    Result<bool> written = file->Write(TimeStamp() + Prefix(level) + std::string(message));
    if (!written) {
        // Straight to stderr: calling Log here would lock the mutex this thread already holds.
        std::fprintf(stderr, "warning: %s; the log file stops here\n", written.error().c_str());
        file.reset();
    }
}

}  // namespace

void Log(LogLevel level, std::string_view text) {
    // A line is one line: names and titles from outside cannot forge another or drive the
    // terminal.
    const std::string line = PrintableText(text);
    const std::string_view message = line;
    std::lock_guard lock(GlobalMutex());
    LogCapture* capture = CurrentCapture();
    bool echo = level >= TerminalLevel();
    if (capture != nullptr) {
        std::lock_guard captureLock(capture->mutex_);
        // Recorded whatever the terminal level; the level is kept beside the text, which carries
        // no prefix.
        capture->lines_.push_back({level, std::string(message)});
        // Both must agree: with the terminal at Warning, an Info line stays off stderr even if the
        // capture echoes.
        echo = echo && capture->echo_;
    }
    if (echo) {
        std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(message.size()),
                     message.data());
    }
    WriteToFile(level, message);
}

void SetTerminalLevel(LogLevel lowest) {
    std::lock_guard lock(GlobalMutex());
    TerminalLevel() = lowest;
}

Result<bool> StartLogFile(const std::filesystem::path& file, std::uintmax_t maxBytes) {
    // Opened before locking, so other threads can go on logging meanwhile. A failure also closes
    // the earlier log file.
    auto opened = LogFile::Open(file, maxBytes);
    std::lock_guard lock(GlobalMutex());
    if (!opened) {
        CurrentFile().reset();
        return Error{opened.error()};
    }
    CurrentFile() = std::move(opened).value();
    return true;
}

void StopLogFile() {
    std::lock_guard lock(GlobalMutex());
    CurrentFile().reset();
}

void Log(std::string_view message) {
    Log(LogLevel::Info, message);
}
void LogWarning(std::string_view message) {
    Log(LogLevel::Warning, message);
}
void LogError(std::string_view message) {
    Log(LogLevel::Error, message);
}

// Links itself in front of the capture that was current, which gets no lines until this one ends.
LogCapture::LogCapture(bool echo) : echo_(echo) {
    std::lock_guard lock(GlobalMutex());
    outer_ = CurrentCapture();
    CurrentCapture() = this;
}

// Puts back the outer capture unconditionally, so nested captures must end in reverse order of
// their creation. Log holds the same mutex while it uses a capture, so no line is still being
// added once this has the lock.
LogCapture::~LogCapture() {
    std::lock_guard lock(GlobalMutex());
    CurrentCapture() = outer_;
}

// Returns a copy, so the caller can walk it while other threads log.
std::vector<LogLine> LogCapture::Lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

bool LogCapture::Contains(std::string_view fragment) const {
    std::lock_guard lock(mutex_);
    return std::any_of(lines_.begin(), lines_.end(), [&](const LogLine& line) {
        return line.text.find(fragment) != std::string::npos;
    });
}

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
    std::lock_guard lock(mutex_);
    return std::any_of(lines_.begin(), lines_.end(), [&](const LogLine& line) {
        return line.level == level && line.text.find(fragment) != std::string::npos;
    });
}

size_t LogCapture::Count(LogLevel level) const {
    std::lock_guard lock(mutex_);
    return static_cast<size_t>(std::count_if(
        lines_.begin(), lines_.end(), [&](const LogLine& line) { return line.level == level; }));
}

}  // namespace engine
