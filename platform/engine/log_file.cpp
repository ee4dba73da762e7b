/*
 * Writes lines to an append-mode stream and keeps a running byte count, so the size limit is
 * checked without asking the file system each time. Write rotates first when the next line would
 * not fit, then writes and flushes. A failed write or reopening leaves file_ null, which later
 * writes and the destructor check.
 */
#include "platform/engine/log_file.h"

#include "platform/engine/file_open.h"

#include <stdio.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

namespace {

// Null with `reason` filled when the file cannot be opened to append (a pipe would block).
std::FILE* OpenForAppend(const fs::path& file, std::string& reason) {
    OpenFailure failure;
    std::optional<OpenedFile> opened = OpenFile(file, FileAccess::Append, failure);
    if (!opened) {
        reason = failure.reason;
        return nullptr;
    }
    std::FILE* stream = ::fdopen(opened->handle.get(), "a");
    if (stream == nullptr) {
        reason = std::strerror(errno);
        return nullptr;
    }
    // The stream now owns the descriptor and fclose will close it, so the handle must let go or it
    // could be closed twice.
    opened->handle.Release();
    // Line by line, so the tail survives a crash.
    std::setvbuf(stream, nullptr, _IOLBF, 0);
    return stream;
}

}  // namespace

Result<std::unique_ptr<LogFile>> LogFile::Open(const fs::path& file, std::uintmax_t maxBytes) {
    std::string reason;
    std::FILE* opened = OpenForAppend(file, reason);
    if (opened == nullptr)
        return Error{file.string() + ": cannot open the log file (" + reason + ")"};
    std::error_code error;
    // Content from earlier runs counts towards the limit; a size that cannot be read counts as 0.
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
    // With a limit of 100 and 90 bytes used, a 9-character line plus its newline reaches 100 and
    // fits; one character more rotates. An empty file never rotates, so a line longer than the
    // limit is still written whole.
    if (size_ > 0 && size_ + bytes > maxBytes_) {
        if (auto rotated = Rotate(); !rotated) return rotated;
    }
    // Cleared so that a failure without its own errno reads as unknown instead of showing an older
    // error.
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
    std::string reason;
    file_ = OpenForAppend(path_, reason);
    if (file_ == nullptr) {
        return Error{path_.string() + ": cannot start a new log file (" + reason + ")"};
    }
    size_ = 0;
    return true;
}

// Takes the error as a value because fclose may change errno before the text is made.
Result<bool> LogFile::Fail(const std::string& what, int error) {
    if (file_ != nullptr) std::fclose(file_);
    file_ = nullptr;
    std::string reason = error != 0 ? std::strerror(error) : "unknown error";
    return Error{path_.string() + ": " + what + " (" + reason + ")"};
}

}  // namespace engine
