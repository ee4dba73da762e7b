/*
 * Checks frame time percentiles and the summary text, with no frames and with a hundred.
 */
#include "app/window/frame_stats.h"

#include <gtest/gtest.h>

namespace tidemark {
namespace {

TEST(FrameStats, PercentilesAreNearestRankOfTheFrames) {
    FrameStats stats;
    EXPECT_EQ(stats.Percentile(0.5), 0);
    for (int i = 100; i >= 1; --i)
        stats.Add(i / 1000.0);  // 1 ms .. 100 ms, any order
    // The 50th smallest of 100 frames, not averaged with the 51st; share 0.0 still gives the
    // first.
    EXPECT_DOUBLE_EQ(stats.Percentile(0.5), 0.050);
    EXPECT_DOUBLE_EQ(stats.Percentile(0.99), 0.099);
    EXPECT_DOUBLE_EQ(stats.Percentile(1.0), 0.100);
    EXPECT_DOUBLE_EQ(stats.Percentile(0.0), 0.001);
    EXPECT_EQ(stats.Summary(), "100 frames, CPU frame time median 50.00 ms, p99 99.00 ms");
}

}  // namespace
}  // namespace tidemark
