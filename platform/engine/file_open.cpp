/*
 * Opens files by POSIX descriptor and reads, writes or replaces their content. An open is made
 * non-blocking, the kind of file is checked on the open descriptor, and blocking mode is then
 * restored before the caller gets it. The read and write loops borrow a descriptor and leave
 * closing it to its owner. Replacing a file whole takes another path, through a stream on a side
 * file and a rename.
 */
#include "platform/engine/file_open.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

namespace engine {

FileHandle::~FileHandle() {
    if (fd_ >= 0) ::close(fd_);
}

// Without the self check, a handle moved onto itself would close its descriptor and then keep the
// closed number.
FileHandle& FileHandle::operator=(FileHandle&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = other.Release();
    }
    return *this;
}

// Leaves the handle empty, so its destructor closes nothing; closing the descriptor is now up to
// the caller.
int FileHandle::Release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
}

namespace {

int OpenFlags(FileAccess access) {
    // Non-blocking for the open and the checks: a pipe without a writer would wait forever.
    const int common = O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
    switch (access) {
        case FileAccess::Read:
            return O_RDONLY | common;
        case FileAccess::Append:
            return O_WRONLY | O_CREAT | O_APPEND | common;
        case FileAccess::ReadAppend:
            return O_RDWR | O_CREAT | O_APPEND | common;
        // No O_TRUNC here: OpenFile empties the file itself, after it has checked what kind of
        // file it is.
        case FileAccess::Replace:
            return O_WRONLY | O_CREAT | common;
    }
    return O_RDONLY | common;
}

// Empty when a file of this kind may be opened this way.
std::string KindProblem(mode_t mode, FileAccess access) {
    if (S_ISREG(mode)) return {};
    if (S_ISDIR(mode)) return "is a directory, not a file";
    if (S_ISFIFO(mode)) return "is not a regular file (a pipe)";
    if (S_ISSOCK(mode)) return "is not a regular file (a socket)";
    if (access == FileAccess::Read) return "is not a regular file (a device)";
    return {};
}

}  // namespace

std::optional<OpenedFile> OpenFile(const std::filesystem::path& path, FileAccess access,
                                   OpenFailure& failure) {
    // The mode applies just when the open creates the file, and the umask is taken off it.
    FileHandle handle(::open(path.c_str(), OpenFlags(access), 0644));
    if (!handle) {
        // A pipe opened to write without a reader.
        if (errno == ENXIO) {
            failure = {"is not a regular file (a pipe)", true};
        } else {
            // Opening a folder for writing fails here with EISDIR. Opened for reading it succeeds,
            // and KindProblem refuses it below.
            failure = {std::strerror(errno), errno == EISDIR};
        }
        return std::nullopt;
    }
    struct stat status {};
    // Asks the descriptor, not the path, so the answer is about the file that was opened even if
    // the name now leads to another.
    if (::fstat(handle.get(), &status) != 0) {
        failure = {std::strerror(errno), false};
        return std::nullopt;
    }
    if (std::string problem = KindProblem(status.st_mode, access); !problem.empty()) {
        failure = {std::move(problem), true};
        return std::nullopt;
    }
    // F_SETFL replaces the whole set of status flags, so they are read first; otherwise O_APPEND
    // would be lost along with O_NONBLOCK.
    const int flags = ::fcntl(handle.get(), F_GETFL);
    if (flags < 0 || ::fcntl(handle.get(), F_SETFL, flags & ~O_NONBLOCK) != 0) {
        failure = {std::strerror(errno), false};
        return std::nullopt;
    }
    // Devices skip this step, as they have no length to cut.
    if (access == FileAccess::Replace && S_ISREG(status.st_mode) && status.st_size > 0) {
        if (::ftruncate(handle.get(), 0) != 0) {
            failure = {std::strerror(errno), false};
            return std::nullopt;
        }
        // Keeps the size handed back in step with the file just emptied.
        status.st_size = 0;
    }
    const auto size = static_cast<std::uintmax_t>(std::max<off_t>(status.st_size, 0));
    return OpenedFile{std::move(handle), size};
}

// The cap is tested before a chunk is appended, and a file of exactly `maxBytes` still passes.
// With a cap of 100000, a first chunk of 65536 bytes fits; a second full one would make 131072 and
// ends in the error, dropping what was read.
Result<std::vector<std::uint8_t>> ReadAll(int fd, std::uintmax_t sizeHint,
                                          std::uintmax_t maxBytes) {
    std::vector<std::uint8_t> bytes;
    // The size the file states is only a hint: it may grow or shrink while it is read.
    bytes.reserve(static_cast<size_t>(std::min(sizeHint, maxBytes)));
    std::uint8_t chunk[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0) {
            // A signal came before any byte was read, so trying again loses nothing.
            if (errno == EINTR) continue;
            return Error{std::strerror(errno)};
        }
        if (got == 0) return bytes;
        if (bytes.size() + static_cast<size_t>(got) > maxBytes)
            return Error{"larger than " + std::to_string(maxBytes) + " bytes"};
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
}

Result<bool> WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t put = ::write(fd, text.data(), text.size());
        if (put < 0) {
            if (errno == EINTR) continue;
            return Error{std::strerror(errno)};
        }
        // A write may take just part of the text: if 4 of 10 bytes went out, the next round sends
        // the other 6.
        text.remove_prefix(static_cast<size_t>(put));
    }
    return true;
}

// The side file sits in the same folder as `path`, which keeps the rename within one directory.
Result<bool> ReplaceFile(const std::filesystem::path& path, std::string_view bytes) {
    const std::filesystem::path partial = path.string() + ".part";
    std::error_code error;
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // This one test also catches a failed open or write, since the stream keeps its error
        // state. Leaving the block closes the file before the rename.
        if (!out.flush()) {
            out.close();
            std::filesystem::remove(partial, error);
            return Error{"cannot write " + partial.string()};
        }
    }
    std::filesystem::rename(partial, path, error);
    if (error) {
        // Copied first, because the remove below overwrites `error`.
        const std::string reason = error.message();
        std::filesystem::remove(partial, error);
        return Error{reason};
    }
    return true;
}

}  // namespace engine
