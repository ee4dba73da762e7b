#pragma once
// The one queue of work for the main thread that any thread may add to: callbacks of outside
// SDKs arrive on their own threads and do their work here. The queue is class-wide and exists
// from program start; the component runs it once per frame. Work belongs to the engine of the
// component: what is still queued when the component comes or goes (another engine's, in a
// process that runs several) is dropped. The lock is held for one enqueue or one dequeue, never
// while an action runs.

#include "platform/engine/component.h"
#include "platform/engine/main_thread_queue.h"

#include <functional>

namespace Kivomar::HarborSDK {

class DoOnMainThread : public engine::Component {
  public:
    // Any thread.
    static void QueueOnMainThread(std::function<void()> action);

    void Awake() override;
    void Start() override;  // keeps its object across scene changes
    void OnDestroy() override;
    void Update() override;  // runs every queued action, also those queued meanwhile

  private:
    static engine::MainThreadQueue& Queue();
};

}  // namespace Kivomar::HarborSDK
