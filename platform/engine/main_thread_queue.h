#pragma once
// Work handed from other threads (decoders, analysis, file reads, SDK stand-ins) to the main
// thread. Post() may be called from any thread; Drain() runs on the main thread once per frame.
// The lock is held only to move the pending list, never while a callback runs, so a callback may
// post again (it runs at the next drain).

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadQueue {
  public:
    void Post(std::function<void()> work);
    // Runs everything posted before the call, in posting order. Returns how many ran.
    size_t Drain();
    // Drops what was posted and has not run.
    void Clear();

  private:
    std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
};

}  // namespace engine
