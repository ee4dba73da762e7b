/*
 * Collects callbacks under a mutex and runs them in batches outside it.
 */
#include "platform/engine/main_thread_queue.h"

namespace engine {

void MainThreadQueue::Post(std::function<void()> work) {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(work));
}

size_t MainThreadQueue::Drain() {
    std::vector<std::function<void()>> ready;
    {
        std::lock_guard lock(mutex_);
        // The swap leaves pending_ empty, so work posted by a callback joins the next batch.
        ready.swap(pending_);
    }
    for (auto& work : ready)
        work();
    return ready.size();
}

void MainThreadQueue::Clear() {
    std::lock_guard lock(mutex_);
    pending_.clear();
}

}  // namespace engine
