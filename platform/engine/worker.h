#pragma once
// One background thread running posted tasks in order (file reads, decodes). Destroying the
// worker finishes the task in progress, drops the rest and joins.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

class Worker {
  public:
    Worker();
    ~Worker();
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    void Post(std::function<void()> task);
    // Blocks until every posted task has run (what the tasks post to the main thread is then
    // waiting there).
    void WaitUntilIdle();

  private:
    void Run();
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    bool running_ = false;  // a task is running
    std::deque<std::function<void()>> tasks_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace engine
