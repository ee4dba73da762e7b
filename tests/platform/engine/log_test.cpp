/*
 * Checks that LogCapture records lines with their level, and that MainThreadQueue holds work
 * posted from another thread until Drain runs it in order.
 */
#include "platform/engine/log.h"
#include "platform/engine/main_thread_queue.h"

#include <gtest/gtest.h>

#include <thread>

namespace engine {
namespace {

TEST(Log, CaptureRecordsLinesWithTheirLevel) {
    LogCapture capture;
    Log("plain");
    LogWarning("careful");
    LogError("broken file.bin");
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "file.bin"));
    EXPECT_FALSE(capture.Contains(LogLevel::Info, "file.bin"));
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1u);
}

TEST(MainThreadQueue, RunsPostsFromOtherThreadsInOrderAtDrain) {
    MainThreadQueue queue;
    std::vector<int> ran;
    std::thread worker([&] {
        for (int i = 0; i < 3; ++i)
            queue.Post([&ran, i] { ran.push_back(i); });
    });
    worker.join();
    EXPECT_TRUE(ran.empty());
    queue.Post([&] { queue.Post([&] { ran.push_back(99); }); });
    // Three posts from the worker and the outer one here make four; the post made during the drain
    // waits for the next Drain.
    EXPECT_EQ(queue.Drain(), 4u);
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
    queue.Drain();
    EXPECT_EQ(ran.back(), 99);
}

}  // namespace
}  // namespace engine
