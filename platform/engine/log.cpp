#include "platform/engine/log.h"

#include <algorithm>
#include <cstdio>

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

}  // namespace

void Log(LogLevel level, std::string_view message) {
    std::lock_guard lock(GlobalMutex());
    LogCapture* capture = CurrentCapture();
    bool echo = true;
    if (capture != nullptr) {
        std::lock_guard captureLock(capture->mutex_);
        capture->lines_.push_back({level, std::string(message)});
        echo = capture->echo_;
    }
    if (echo) {
        std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(message.size()),
                     message.data());
    }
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

LogCapture::LogCapture(bool echo) : echo_(echo) {
    std::lock_guard lock(GlobalMutex());
    outer_ = CurrentCapture();
    CurrentCapture() = this;
}

LogCapture::~LogCapture() {
    std::lock_guard lock(GlobalMutex());
    CurrentCapture() = outer_;
}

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
