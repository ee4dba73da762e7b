/*
 * Checks the frame times used to vary the length of a run's frames: how a range is read from text,
 * and that the lengths drawn from it fill the range and depend only on the seed.
 */
#include "app/run/frame_lengths.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(FrameRange, ParsesMillisecondsFromOneToTheLongestFrameStep) {
    struct Case {
        const char* text;
        bool ok;
        double minMs, maxMs;
    };
    // Both ends belong to the range: 1-333 passes, while 0-5 and 4-334 are refused. Equal ends are
    // allowed, reversed ones are not.
    for (const Case& c :
         {Case{"4-333", true, 4, 333}, Case{"16.5-16.5", true, 16.5, 16.5},
          Case{"1-333", true, 1, 333}, Case{"0-5", false, 0, 0}, Case{"5-3", false, 0, 0},
          Case{"4-334", false, 0, 0}, Case{"4", false, 0, 0}, Case{"4-", false, 0, 0},
          Case{"-4-5", false, 0, 0}, Case{"4-5ms", false, 0, 0}}) {
        const auto range = FrameRange::Parse(c.text);
        ASSERT_EQ(range.ok(), c.ok) << c.text;
        if (!c.ok) continue;
        EXPECT_EQ(range.value().minMs, c.minMs) << c.text;
        EXPECT_EQ(range.value().maxMs, c.maxMs) << c.text;
    }
}

TEST(FrameLengths, SpreadOverTheRangeAndRepeatForASeed) {
    FrameLengths frames({4, 333}, 7), again({4, 333}, 7), other({4, 333}, 8);
    // Both start outside the range, so the first frame replaces them.
    double shortest = 1, longest = 0;
    bool differs = false;
    for (int i = 0; i < 1000; ++i) {
        const double length = frames.Next();
        EXPECT_EQ(length, again.Next());
        differs = differs || length != other.Next();
        shortest = std::min(shortest, length);
        longest = std::max(longest, length);
    }
    // The range is given in milliseconds and Next answers in seconds, so 4 to 333 becomes 0.004 to
    // 0.333.
    EXPECT_GE(shortest, 0.004);
    EXPECT_LT(shortest, 0.006);
    EXPECT_LE(longest, 0.333);
    EXPECT_GT(longest, 0.331);
    EXPECT_TRUE(differs) << "another seed, other frames";
    EXPECT_EQ(FrameLengths(0.1).Next(), 0.1);
}

}  // namespace
