#pragma once
// Something that completes later on the main thread: a scene load, a file read. Routines can
// co_await it; callbacks added after completion run at once.

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class AsyncOperation {
  public:
    virtual ~AsyncOperation() = default;

    bool isDone() const { return done_; }
    float progress() const { return done_ ? 1.0f : progress_; }
    void OnCompleted(std::function<void()> callback) {
        if (done_) {
            callback();
        } else {
            completed_.push_back(std::move(callback));
        }
    }

    // Called by whoever runs the operation, on the main thread.
    void SetProgress(float value) { progress_ = value; }
    void Complete() {
        if (done_) return;
        done_ = true;
        auto callbacks = std::move(completed_);
        for (auto& callback : callbacks)
            callback();
    }

  private:
    bool done_ = false;
    float progress_ = 0;
    std::vector<std::function<void()>> completed_;
};

using AsyncOperationPtr = std::shared_ptr<AsyncOperation>;

}  // namespace engine
