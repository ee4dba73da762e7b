/*
 * Appends lines to a file and tracks its length in a counter, so no write has to ask the file
 * system for it. Open seeds the counter, Write checks it against the limit and calls Rotate before
 * the line goes out. A failed write or reopen ends in Fail, whose null file_ makes later writes
 * return an error.
 */
#include "platform/engine/log_file.h"

#include <cerrno>
#include <cstring>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

namespace {

std::FILE* OpenForAppend(const fs::path& file) {
    std::FILE* opened = std::fopen(file.c_str(), "a");
    // Line by line, so the tail survives a crash.
    if (opened != nullptr) std::setvbuf(opened, nullptr, _IOLBF, 0);
    return opened;
}

}  // namespace

Result<std::unique_ptr<LogFile>> LogFile::Open(const fs::path& file, std::uintmax_t maxBytes) {
    std::FILE* opened = OpenForAppend(file);
    if (opened == nullptr) {
        return Error{file.string() + ": cannot open the log file (" + std::strerror(errno) + ")"};
    }
    std::error_code error;
    // Existing content counts towards the limit, so it holds across restarts. Anything but a
    // regular file, such as a device, starts at 0.
    std::uintmax_t size = fs::is_regular_file(file, error) ? fs::file_size(file, error) : 0;
    if (error) size = 0;
    return std::unique_ptr<LogFile>(new LogFile(file, opened, size, maxBytes));
}

LogFile::LogFile(fs::path path, std::FILE* file, std::uintmax_t size, std::uintmax_t maxBytes)
    : path_(std::move(path)), file_(file), size_(size), maxBytes_(maxBytes) {}

LogFile::~LogFile() {
    if (file_ != nullptr) std::fclose(file_);
}

Result<bool> LogFile::Write(std::string_view line) {
    if (file_ == nullptr) return Error{path_.string() + ": the log file is closed"};
    const std::uintmax_t bytes = line.size() + 1;
    // With a limit of 100 and 95 bytes written, a 4-character line still fits (100) and a
    // 5-character one rotates first. An empty file takes a line of any length, as rotating it
    // would gain no room.
    if (size_ > 0 && size_ + bytes > maxBytes_) {
        if (auto rotated = Rotate(); !rotated) return rotated;
    }
    // Keeps a stale code from an earlier call out of the error text.
    errno = 0;
    if (std::fwrite(line.data(), 1, line.size(), file_) != line.size() ||
        std::fputc('\n', file_) == EOF || std::fflush(file_) != 0) {
        return Fail("cannot write the log file", errno);
    }
    size_ += bytes;
    return true;
}

Result<bool> LogFile::Rotate() {
    std::fclose(file_);
    std::error_code error;
    fs::rename(path_, fs::path(path_.string() + ".1"), error);
    // Without the rename the file starts over: a bounded log matters more than its old lines.
    if (error) fs::resize_file(path_, 0, error);
    file_ = OpenForAppend(path_);
    if (file_ == nullptr) return Fail("cannot start a new log file", errno);
    size_ = 0;
    return true;
}

Result<bool> LogFile::Fail(const std::string& what, int error) {
    if (file_ != nullptr) std::fclose(file_);
    file_ = nullptr;
    std::string reason = error != 0 ? std::strerror(error) : "unknown error";
    return Error{path_.string() + ": " + what + " (" + reason + ")"};
}

}  // namespace engine
