/*
 * Carries work from other threads to the main thread: posts collect in one shared queue, which
 * Update empties.
 */
#include "core/registry/do_on_main_thread.h"

#include "platform/engine/engine.h"

namespace Kivomar::HarborSDK {

engine::MainThreadQueue& DoOnMainThread::Queue() {
    // Built on first use, so even a post made during static initialisation finds it constructed.
    static engine::MainThreadQueue queue;
    return queue;
}

void DoOnMainThread::QueueOnMainThread(std::function<void()> action) {
    Queue().Post(std::move(action));
}

void DoOnMainThread::Awake() {
    Queue().Clear();
}

void DoOnMainThread::OnDestroy() {
    Queue().Clear();
}

void DoOnMainThread::Start() {
    engine().DontDestroyOnLoad(gameObject());
}

void DoOnMainThread::Update() {
    while (Queue().Drain() > 0) {
    }
}

}  // namespace Kivomar::HarborSDK
