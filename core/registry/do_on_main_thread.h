#pragma once
// The one queue of work for the main thread that any thread may add to: callbacks of outside
// SDKs arrive on their own threads and do their work here. The queue is class-wide and exists
// from program start; the component runs it once per frame. The lock is held for one enqueue
// or one dequeue, never while an action runs.

#include "platform/engine/component.h"
#include "platform/engine/main_thread_queue.h"

#include <functional>

namespace Kivomar::HarborSDK {

class DoOnMainThread : public engine::Component {
  public:
    // Any thread.
    static void QueueOnMainThread(std::function<void()> action);

    void Start() override;   // keeps its object across scene changes
    void Update() override;  // runs every queued action, also those queued meanwhile

  private:
    static engine::MainThreadQueue& Queue();
};

}  // namespace Kivomar::HarborSDK
