/*
 * Holds an exclusive flock on a file for as long as the InstanceLock owning its descriptor lives.
 */
#include "platform/engine/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "platform/engine/system_error_text.h"

namespace engine {

Result<InstanceLock> InstanceLock::Acquire(const std::filesystem::path& file) {
    // Close-on-exec matters because a program started from here would otherwise inherit the
    // descriptor and keep the lock.
    const int fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        return Error{"cannot create " + file.string() + ": " + SystemErrorText(errno)};
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, since close may overwrite errno.
        const int error = errno;
        close(fd);
        if (error == EWOULDBLOCK)
            return Error{"another running copy of the game holds " + file.string()};
        return Error{"cannot lock " + file.string() + ": " + SystemErrorText(error)};
    }
    return InstanceLock(fd);
}

InstanceLock::InstanceLock(InstanceLock&& other) noexcept : fd_(other.fd_) {
    // Leaves one owner, so the moved-from object's destructor closes nothing.
    other.fd_ = -1;
}

InstanceLock::~InstanceLock() {
    if (fd_ >= 0) close(fd_);
}

}  // namespace engine
