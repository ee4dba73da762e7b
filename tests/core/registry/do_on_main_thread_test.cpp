/*
 * Checks the queue that carries work to the main thread. Callers hand over actions from whichever
 * thread they are on, and the component runs them in order during the engine's next frame. The
 * fixture loads it with a scene, and the tests queue actions, step one frame and compare what ran.
 */
#include "core/registry/do_on_main_thread.h"

#include "platform/engine/engine.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

using Kivomar::HarborSDK::DoOnMainThread;

class DoOnMainThreadTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine.scenes().Register("a", 0, [](engine::Scene& s) {
            s.CreateGameObject("DoOnMainThread").AddComponent<DoOnMainThread>();
        });
        engine.scenes().Register("b", 1, [](engine::Scene& s) { s.CreateGameObject("b"); });
        engine.scenes().LoadSceneAsync("a");
        // The component must be in place before a test steps a frame to drain the queue.
        engine.RunFrames(2);
    }
    engine::Engine engine;
    std::vector<std::string> ran;
};

TEST_F(DoOnMainThreadTest, WorkFromAnotherThreadRunsNextFrameOnTheMainThreadInOrder) {
    const std::thread::id mainThread = std::this_thread::get_id();
    bool onMainThread = false;
    DoOnMainThread::QueueOnMainThread([&] { ran.push_back("first"); });
    // The worker is joined before the step, so its action is surely second in the queue and the
    // captured locals are still alive when it runs.
    std::thread([&] {
        DoOnMainThread::QueueOnMainThread([&] {
            ran.push_back("from worker");
            onMainThread = std::this_thread::get_id() == mainThread;
        });
    }).join();
    // Queueing does not run an action at once, even from the main thread.
    EXPECT_TRUE(ran.empty());
    engine.Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "from worker"}));
    EXPECT_TRUE(onMainThread);
}

TEST_F(DoOnMainThreadTest, WorkQueuedByAnActionRunsInTheSameFrame) {
    DoOnMainThread::QueueOnMainThread([&] {
        ran.push_back("outer");
        DoOnMainThread::QueueOnMainThread([&] { ran.push_back("inner"); });
    });
    // One step runs both, so the queue must accept new actions while it is running one.
    engine.Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"outer", "inner"}));
}

TEST_F(DoOnMainThreadTest, KeepsRunningAfterItsSceneIsReplaced) {
    engine.scenes().LoadSceneAsync("b");
    engine.RunFrames(2);
    DoOnMainThread::QueueOnMainThread([&] { ran.push_back("after"); });
    engine.Step();
    EXPECT_EQ(ran, std::vector<std::string>{"after"});
}

}  // namespace
