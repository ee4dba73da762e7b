#pragma once
// The one way the program opens a file by name. A pipe, socket or folder where a file belongs is
// refused at once instead of blocking the caller (the open itself never waits for a writer or a
// reader); a device is never read (it may never end) but may be written (/dev/null, /dev/full).
// Reads keep to a byte cap counted as they go, not taken from the size the file claims.

#include "platform/engine/result.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Owns a POSIX file descriptor.
class FileHandle {
  public:
    FileHandle() = default;
    explicit FileHandle(int fd) : fd_(fd) {}
    ~FileHandle();
    FileHandle(FileHandle&& other) noexcept : fd_(other.Release()) {}
    FileHandle& operator=(FileHandle&& other) noexcept;
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;

    int get() const { return fd_; }
    int Release();
    explicit operator bool() const { return fd_ >= 0; }

  private:
    int fd_ = -1;
};

enum class FileAccess {
    Read,
    Append,      // created when missing
    ReadAppend,  // read back and appended to; created when missing
    Replace,     // created when missing, emptied when there
};

// Why a file could not be opened, as it reads after the file's name.
struct OpenFailure {
    std::string reason;     // "is not a regular file (a pipe)", or the system's "Permission denied"
    bool notAFile = false;  // it exists but is a folder, pipe, socket or (to read) a device
};

struct OpenedFile {
    FileHandle handle;
    std::uintmax_t size = 0;  // at the open
};

// A blocking descriptor once open. `failure` is filled when the result is empty.
std::optional<OpenedFile> OpenFile(const std::filesystem::path& path, FileAccess access,
                                   OpenFailure& failure);

// Reads from `fd` to its end; an error text ("larger than N bytes", or the system's reason) when
// it holds more than `maxBytes` or a read fails.
Result<std::vector<std::uint8_t>> ReadAll(int fd, std::uintmax_t sizeHint, std::uintmax_t maxBytes);

// Writes all of `text` to `fd`; the system's reason when a write fails.
Result<bool> WriteAll(int fd, std::string_view text);

// Writes `bytes` to "<path>.part" and renames that over `path`, so `path` is never seen half
// written; on failure the part is removed and the reason returned.
Result<bool> ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace engine
