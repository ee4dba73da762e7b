#pragma once
// An append-only log file that keeps itself small: when a line would take it past `maxBytes`,
// the file becomes NAME.1 (replacing the older one) and a fresh file begins, so the two hold at
// most about twice `maxBytes`. Each line is written through at once, so a crash keeps the lines
// before it. Not thread-safe: the log serialises its calls.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/result.h"

namespace engine {

class LogFile {
  public:
    static constexpr std::uintmax_t kDefaultMaxBytes = 2 * 1024 * 1024;

    // The error names the file and the reason.
    static Result<std::unique_ptr<LogFile>> Open(const std::filesystem::path& file,
                                                 std::uintmax_t maxBytes = kDefaultMaxBytes);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    // Appends `line` and a newline. The error names the file and the reason; the file is
    // closed then, and later writes fail at once.
    Result<bool> Write(std::string_view line);

    const std::filesystem::path& path() const { return path_; }

  private:
    LogFile(std::filesystem::path path, std::FILE* file, std::uintmax_t size,
            std::uintmax_t maxBytes);
    Result<bool> Rotate();
    Result<bool> Fail(const std::string& what, int error);

    std::filesystem::path path_;
    std::FILE* file_;
    std::uintmax_t size_;
    std::uintmax_t maxBytes_;
};

}  // namespace engine
