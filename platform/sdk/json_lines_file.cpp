#include "platform/sdk/json_lines_file.h"

#include "platform/engine/file_open.h"
#include "platform/engine/log.h"

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

namespace engine::sdk {

namespace fs = std::filesystem;

namespace {

// The length of `fd`'s content up to and including its last newline.
off_t WholeLinesLength(int fd, off_t size) {
    // Searches backwards in blocks, so a long file usually costs one read of its tail. With 5000
    // bytes and the last newline at offset 4500, the read starts at 904, finds it at index 3596
    // and returns 4501.
    char buffer[4096];
    off_t end = size;
    while (end > 0) {
        const off_t start = end > static_cast<off_t>(sizeof buffer) ? end - sizeof buffer : 0;
        const ssize_t got = pread(fd, buffer, static_cast<size_t>(end - start), start);
        if (got <= 0) return size;  // unreadable: leave it as it is
        for (ssize_t i = got - 1; i >= 0; --i) {
            if (buffer[i] == '\n') return start + i + 1;
        }
        end = start;
    }
    return 0;
}

}  // namespace

JsonLinesFile::JsonLinesFile(fs::path file, std::uintmax_t maxBytes)
    : path_(std::move(file)), maxBytes_(maxBytes) {}

JsonLinesFile::~JsonLinesFile() {
    Flush();
    Close();
}

void JsonLinesFile::Append(std::string line) {
    worker_.Post([this, line = std::move(line)] { Write(line); });
}

void JsonLinesFile::Flush() {
    worker_.WaitUntilIdle();
}

void JsonLinesFile::Write(const std::string& line) {
    if (!EnsureOpen()) return;
    const std::string whole = line + '\n';
    // An empty file takes even a line longer than the limit, since rotating could not make it fit.
    // With a limit of 100 and 95 bytes held, a line of 5 characters counts 6 with its newline, and
    // 101 rotates.
    if (size_ > 0 && size_ + whole.size() > maxBytes_) {
        Rotate();
        if (!EnsureOpen()) return;
    }
    // A short write sets no errno, so a 0 left here marks that case, which is then reported as a
    // full disk.
    errno = 0;
    const ssize_t written = ::write(fd_, whole.data(), whole.size());
    if (written != static_cast<ssize_t>(whole.size())) {
        int error = errno;
        // A short write (a full disk) would leave half a line: take it back.
        if (written > 0 && ::ftruncate(fd_, static_cast<off_t>(size_)) != 0) error = errno;
        Fail("cannot write", error != 0 ? error : ENOSPC);
        return;
    }
    size_ += whole.size();
    failing_ = false;
}

bool JsonLinesFile::EnsureOpen() {
    if (fd_ >= 0) return true;
    // A pipe in the file's place would take 64 KB and then hold every write, and the exit.
    OpenFailure failure;
    std::optional<OpenedFile> opened = OpenFile(path_, FileAccess::ReadAppend, failure);
    if (!opened) {
        Fail("cannot open", failure.reason);
        return false;
    }
    fd_ = opened->handle.Release();
    const off_t size = ::lseek(fd_, 0, SEEK_END);
    const off_t whole = size > 0 ? WholeLinesLength(fd_, size) : 0;
    if (whole < size && ::ftruncate(fd_, whole) != 0) {
        Fail("cannot cut back a torn last line of", errno);
        return false;
    }
    size_ = static_cast<std::uintmax_t>(whole < 0 ? 0 : whole);
    return true;
}

void JsonLinesFile::Rotate() {
    Close();
    std::error_code error;
    fs::rename(path_, fs::path(path_.string() + ".1"), error);
    // Without the rename the file starts over: a bounded file matters more than its old lines.
    if (error) fs::resize_file(path_, 0, error);
}

void JsonLinesFile::Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

void JsonLinesFile::Fail(const char* what, int error) {
    Fail(what, std::strerror(error));
}

void JsonLinesFile::Fail(const char* what, const std::string& reason) {
    Close();
    if (failing_) return;
    failing_ = true;
    LogWarning(path_.string() + ": " + what + " the file (" + reason + "); its lines are dropped");
}

}  // namespace engine::sdk
