/*
 * Checks how AnalysisTask hands its result from a worker thread to the thread that drains the
 * queue. The callback runs inside Drain, so the tests can write plain local variables in it
 * without a lock. It also means that a task cancelled or destroyed on the draining thread can
 * still hold back a result that is already queued.
 */
#include "platform/analysis/analysis_task.h"

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "tests/platform/analysis/synth_clips.h"

namespace engine::analysis {
namespace {

using namespace std::chrono_literals;

class AnalysisTaskTest : public ::testing::Test {
  protected:
    std::shared_ptr<const audio::AudioClip> clip_ =
        std::make_shared<const audio::AudioClip>(testing::ClickClip({0.5, 1.5}, 3.0));
    // A member of the fixture, so it outlives the tasks, which are locals of the tests.
    MainThreadQueue queue_;

    // Drains until something ran or two seconds went by.
    bool DrainUntilDelivered(const bool& delivered) {
        // 400 rounds of 5 ms make the two seconds; the flag ends the loop early once the callback
        // has set it.
        for (int i = 0; i < 400 && !delivered; ++i) {
            queue_.Drain();
            std::this_thread::sleep_for(5ms);
        }
        return delivered;
    }
};

TEST_F(AnalysisTaskTest, DeliversTheTracksOnTheDrainingThread) {
    bool delivered = false;
    std::thread::id deliveredOn;
    AnalysisTask task(clip_, queue_, [&](AnalysisTracks tracks) {
        delivered = true;
        // Noted inside the callback and compared afterwards with the test's own thread, the one
        // that called Drain.
        deliveredOn = std::this_thread::get_id();
        EXPECT_EQ(tracks.onsets.size(), 2u);
    });
    ASSERT_TRUE(DrainUntilDelivered(delivered));
    EXPECT_EQ(deliveredOn, std::this_thread::get_id());
    EXPECT_FLOAT_EQ(task.Progress(), 1.0f);
}

TEST_F(AnalysisTaskTest, CancelledTaskNeverDelivers) {
    bool delivered = false;
    AnalysisTask task(clip_, queue_, [&](AnalysisTracks) { delivered = true; });
    task.Cancel();
    std::this_thread::sleep_for(200ms);  // the worker may have finished and posted already
    queue_.Drain();
    EXPECT_FALSE(delivered);
}

TEST_F(AnalysisTaskTest, DestroyedTaskNeverDelivers) {
    bool delivered = false;
    {
        AnalysisTask task(clip_, queue_, [&](AnalysisTracks) { delivered = true; });
        // Waits inside the block so that the result has time to be queued before the task is
        // destroyed; the Drain below must then find nothing to deliver.
        std::this_thread::sleep_for(200ms);
    }
    queue_.Drain();
    EXPECT_FALSE(delivered);
}

TEST_F(AnalysisTaskTest, TheClipMayBeDroppedWhileTheTaskRuns) {
    bool delivered = false;
    // A clip of its own and not clip_, which the fixture would keep alive. After the reset below,
    // the task's share is what the analysis has to rely on.
    auto clip = std::make_shared<const audio::AudioClip>(testing::ToneClip(440, 5.0));
    AnalysisTask task(clip, queue_, [&](AnalysisTracks tracks) {
        delivered = true;
        EXPECT_FALSE(tracks.chromas.empty());
    });
    clip.reset();
    EXPECT_TRUE(DrainUntilDelivered(delivered));
}

}  // namespace
}  // namespace engine::analysis
