#pragma once
// An advisory lock on a file that one process at a time may hold: two games writing one
// preference store would each flush their own copy of every key, and the last writer's lists and
// counters would silently replace the other's. The kernel drops the lock when its holder exits
// or is killed, so no stale lock outlives a crash.

#include <filesystem>

#include "platform/engine/result.h"

namespace engine {

class InstanceLock {
  public:
    // Creates `file` when missing and locks it. The error says why not (another holder, or the
    // operating system's reason).
    static Result<InstanceLock> Acquire(const std::filesystem::path& file);

    InstanceLock(InstanceLock&& other) noexcept;
    InstanceLock& operator=(InstanceLock&&) = delete;
    ~InstanceLock();

  private:
    explicit InstanceLock(int fd) : fd_(fd) {}
    int fd_;
};

}  // namespace engine
