#include "gameplay/run/run_timing.h"
#include "app/run/run_stats.h"
#include "tests/gameplay/song_run_fixture.h"

#include <gtest/gtest.h>

namespace gameplay_test {
namespace {

// The perfect bot bats each drop as it meets the paddle: a run's timing is its median, a few
// milliseconds either way (contacts are tested at 20 ms physics steps).
TEST_F(SongRunTest, ARunsTimingIsTheMedianOfItsBattedDropsAgainstTheirNotes) {
    Prepare(EvenNotes(10), AutoplayMode{AutoplayMode::Kind::Perfect});
    auto* timing = engine.FindObjectOfType<RunTiming>(true);
    ASSERT_NE(timing, nullptr);
    EXPECT_EQ(timing->Summary(), "") << "no bat yet";
    Drive(DeathDecision::Decline);
    ASSERT_EQ(timing->offsetsMs().size(), 10u);
    for (double offset : timing->offsetsMs())
        EXPECT_LT(std::abs(offset), 40) << offset;
    ASSERT_TRUE(timing->MedianMs().has_value());
    const std::string summary = timing->Summary();
    EXPECT_EQ(summary.rfind("Timing: ", 0), 0u) << summary;
    std::printf("perfect bot: %s (median %.1f ms)\n", summary.c_str(), *timing->MedianMs());
}

}  // namespace
}  // namespace gameplay_test
