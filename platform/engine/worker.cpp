/*
 * Runs queued closures one at a time on a single thread. Post appends under the mutex, and Run
 * takes from the front but executes with the mutex released, so a running task can itself call
 * Post. The running_ flag covers the time when the queue is already empty but its last task has
 * not finished.
 */
#include "platform/engine/worker.h"

namespace engine {

// The thread member is declared last, so the mutex, queue and flags exist before Run touches them.
Worker::Worker() : thread_([this] { Run(); }) {}

Worker::~Worker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        tasks_.clear();
    }
    wake_.notify_all();
    thread_.join();
}

void Worker::Post(std::function<void()> task) {
    {
        std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
    }
    wake_.notify_one();
}

void Worker::WaitUntilIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return stopping_ || (tasks_.empty() && !running_); });
}

void Worker::Run() {
    for (;;) {
        std::function<void()> task;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
            // Tested before the queue, so a stop wins over waiting tasks.
            if (stopping_) return;
            task = std::move(tasks_.front());
            tasks_.pop_front();
            running_ = true;
        }
        task();
        {
            std::lock_guard lock(mutex_);
            running_ = false;
        }
        idle_.notify_all();
    }
}

}  // namespace engine
