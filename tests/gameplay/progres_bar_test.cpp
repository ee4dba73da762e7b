/*
 * Checks, by tables of cases, how a run's note position becomes a completion from 0 to 1 and how
 * that becomes a star count.
 */
#include "gameplay/progres_bar.h"

#include <gtest/gtest.h>

namespace {

// Divides by the last index: note 30 of 101 gives 30/100. With a single note that divisor is 0, so
// whether any note has spawned decides between 0 and 1.
TEST(ProgresBar, CompletionIsTheLastSpawnedNoteOverTheTimeline) {
    struct Case {
        int lastNote, notes;
        bool anySpawned;
        float completion;
    };
    for (const Case& c :
         {Case{30, 101, true, 0.3f}, Case{100, 101, true, 1.0f}, Case{5, 101, true, 0.05f},
          Case{0, 1, false, 0.0f}, Case{0, 1, true, 1.0f}, Case{0, 0, false, 0.0f}}) {
        EXPECT_FLOAT_EQ(ProgresBar::Completion(c.lastNote, c.notes, c.anySpawned), c.completion)
            << c.lastNote << " of " << c.notes;
    }
}

// A completion equal to a threshold still earns the lower count.
TEST(ProgresBar, StarsAboveTenThirtyAndSeventyPercent) {
    struct Case {
        float completion;
        int stars;
    };
    for (const Case& c : {Case{0.0f, 0}, Case{0.1f, 0}, Case{0.11f, 1}, Case{0.3f, 1},
                          Case{0.31f, 2}, Case{0.7f, 2}, Case{0.71f, 3}, Case{1.0f, 3}}) {
        EXPECT_EQ(ProgresBar::StarsFor(c.completion), c.stars) << c.completion;
    }
}

}  // namespace
