/*
 * Checks that the median and maximum of a set of errors ignore their signs.
 */
#include "app/run/run_stats.h"

#include <gtest/gtest.h>

namespace {

TEST(RunStats, SpreadIsOfTheAbsoluteErrors) {
    const RunStats::Spread spread = RunStats::SpreadOf({0.010, -0.030, 0.002, 0.004});
    // Without signs the errors sort to 0.002, 0.004, 0.010, 0.030; the lower middle one is taken,
    // not the mean 0.007.
    EXPECT_DOUBLE_EQ(spread.median, 0.004);
    EXPECT_DOUBLE_EQ(spread.max, 0.030);
    EXPECT_DOUBLE_EQ(RunStats::SpreadOf({}).max, 0);
}

}  // namespace
