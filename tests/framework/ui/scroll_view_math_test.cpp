/*
 * Checks how a scroll position becomes a row of reusable cells: the first slot is found from the
 * position, the slots after it get item indices, pooled cells and visibility, and the pool grows
 * until its cells cover the axis from 0 to 1. The placement tests feed the result of FirstCellFor
 * into PlaceCells, so an error in the first step shows in both.
 */
#include "framework/ui/scroll_view_math.h"
#include "framework/ui/cell_pool.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace Kivomar::Framework;

TEST(CircularIndex, WrapsIntoThePool) {
    struct Case {
        int i;
        int size;
        int expected;
    };
    // The remainder in C++ takes the sign of the dividend, so -6 % 5 is -1 and has to become 4,
    // while -5 has to give 0 and not 5. An empty pool gives 0 instead of dividing by zero.
    for (const Case& c : {Case{-1, 5, 4}, Case{-5, 5, 0}, Case{-6, 5, 4}, Case{-7, 5, 3},
                          Case{7, 5, 2}, Case{5, 5, 0}, Case{0, 5, 0}, Case{3, 0, 0},
                          Case{-2, 0, 0}, Case{4, 1, 0}, Case{-1, 1, 0}}) {
        EXPECT_EQ(CircularIndex(c.i, c.size), c.expected) << c.i << " in " << c.size;
    }
}

TEST(FirstCellFor, TheFirstSlotStandsWithinOneIntervalOfTheAxisStart) {
    struct Case {
        float position;
        float cellInterval;
        float scrollOffset;
        int firstIndex;
        float firstPosition;
    };
    // The first index is position - scrollOffset / cellInterval rounded up: 0 - 0.5 / 0.2 = -2.5
    // becomes -2, and the 0.5 gained by rounding, times 0.2, places that slot at 0.1.
    for (const Case& c : {Case{0, 0.2f, 0.5f, -2, 0.1f}, Case{1, 0.2f, 0.5f, -1, 0.1f},
                          Case{0.25f, 0.2f, 0.5f, -2, 0.05f}, Case{2.5f, 0.2f, 0.5f, 0, 0},
                          Case{0, 0.25f, 0.5f, -2, 0}, Case{-0.5f, 0.25f, 0.5f, -2, 0.125f}}) {
        const FirstCell first = FirstCellFor(c.position, c.cellInterval, c.scrollOffset);
        EXPECT_EQ(first.firstIndex, c.firstIndex) << c.position;
        EXPECT_NEAR(first.firstPosition, c.firstPosition, 1e-6) << c.position;
    }
}

TEST(PlaceCells, PositionZeroShowsTheFirstThreeItemsFromTheAxisMiddle) {
    const FirstCell first = FirstCellFor(0, 0.2f, 0.5f);
    const std::vector<CellSlot> slots = PlaceCells(first, 5, 0.2f, 10, false);
    const float positions[] = {0.1f, 0.3f, 0.5f, 0.7f, 0.9f};
    const int indices[] = {-2, -1, 0, 1, 2};
    const int cells[] = {3, 4, 0, 1, 2};  // item i always on pooled cell i mod 5
    const bool visible[] = {false, false, true, true, true};
    ASSERT_EQ(slots.size(), 5u);
    for (size_t i = 0; i < slots.size(); ++i) {
        EXPECT_NEAR(slots[i].position, positions[i], 1e-6) << i;
        EXPECT_EQ(slots[i].index, indices[i]) << i;
        EXPECT_EQ(slots[i].cell, cells[i]) << i;
        EXPECT_EQ(slots[i].visible, visible[i]) << i;
    }
}

TEST(PlaceCells, CellsPastTheLastItemOrTheAxisEndAreHiddenAndLoopingWraps) {
    struct Case {
        int itemCount;
        bool loop;
        std::vector<int> indices;
        std::vector<bool> visible;
    };
    // Position 1: slots at 0.1 .. 1.1 show items -1 .. 4.
    for (const Case& c : {Case{2, false, {-1, 0, 1, 2, 3, 4}, {0, 1, 1, 0, 0, 0}},
                          Case{10, false, {-1, 0, 1, 2, 3, 4}, {0, 1, 1, 1, 1, 0}},
                          Case{3, true, {2, 0, 1, 2, 0, 1}, {1, 1, 1, 1, 1, 0}},
                          Case{0, false, {-1, 0, 1, 2, 3, 4}, {0, 0, 0, 0, 0, 0}}}) {
        // Without looping, an index beyond the list is kept and only hides the slot; with three
        // looping items -1 becomes 2 and 3 becomes 0. The sixth slot, at 1.1, is hidden even then.
        const auto slots = PlaceCells(FirstCellFor(1, 0.2f, 0.5f), 6, 0.2f, c.itemCount, c.loop);
        for (size_t i = 0; i < slots.size(); ++i) {
            EXPECT_EQ(slots[i].index, c.indices[i]) << c.itemCount << " slot " << i;
            EXPECT_EQ(slots[i].visible, c.visible[i]) << c.itemCount << " slot " << i;
        }
    }
}

TEST(CellPool, GrowsToCoverTheAxisAndNeverShrinks) {
    CellPool<int> pool;
    int made = 0;
    const auto make = [&] { return made++; };
    struct Step {
        float firstPosition;
        float cellInterval;
        size_t size;
    };
    // From 0.1 in steps of 0.2 the rest of the axis takes 0.9 / 0.2 = 4.5, so 5 cells. The last
    // step would need only 4, yet the pool keeps its 10.
    for (const Step& s : {Step{0.1f, 0.2f, 5}, Step{0.0f, 0.2f, 5}, Step{0.19f, 0.2f, 5},
                          Step{0.05f, 0.1f, 10}, Step{0.0f, 0.25f, 10}}) {
        pool.ResizeFor(s.firstPosition, s.cellInterval, make);
        EXPECT_EQ(pool.size(), s.size) << s.firstPosition << " / " << s.cellInterval;
        EXPECT_TRUE(pool.CoversAxis(s.firstPosition, s.cellInterval));
    }
    EXPECT_EQ(made, 10);  // cells are made only when the pool falls short
    EXPECT_EQ(pool[9], 9);
}

}  // namespace
