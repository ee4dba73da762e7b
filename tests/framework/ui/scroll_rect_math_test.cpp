/*
 * Checks the arithmetic that ties a scroller's position, counted in items, to the core scroll
 * view's position and to an axis from 0 to 1. The list cases, apart from one exact fit, come from
 * one builder with fixed measurements and a varying item count, so they share an interval of 120
 * and a core length of 960. No engine is needed, as these are plain calculations.
 */
#include "framework/ui/scroll_rect_math.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace Kivomar::Framework;

// A vertical song list: a 600-unit viewport, rows of 100 with 20 between them, 40 of head and
// 60 of tail padding, one margin cell beyond each end.
ScrollRectLengths SongList(int items) {
    ScrollRectLengths lengths;
    lengths.cellSize = 100;
    lengths.spacing = 20;
    lengths.paddingHead = 40;
    lengths.paddingTail = 60;
    lengths.reuseCellMarginCount = 1;
    lengths.itemCount = items;
    // The core measures in shares of its axis: 120 / (600 + 120 + 2 * 120) = 0.125. The 120
    // repeats cell size plus spacing and the 1 repeats the margin count, so they must change
    // together.
    lengths.cellInterval = AdjustCellIntervalAndScrollOffset(120, 600, 1).cellInterval;
    return lengths;
}

TEST(ScrollRect, TheCoreAxisFitsTheViewportAndItsMargins) {
    struct Case {
        float interval, viewport, margin;
        float cellInterval, scrollOffset;
    };
    // The axis length is the viewport plus one interval plus a margin at both ends, and the offset
    // is one interval plus one margin. For 50, 400 and 2 that gives 400 + 50 + 200 = 650 and 50 +
    // 100 = 150.
    for (const Case& c : {Case{120, 600, 1, 120.0f / 960, 240.0f / 960},
                          Case{100, 500, 0, 100.0f / 600, 100.0f / 600},
                          Case{50, 400, 2, 50.0f / 650, 150.0f / 650}}) {
        const auto axis = AdjustCellIntervalAndScrollOffset(c.interval, c.viewport, c.margin);
        EXPECT_FLOAT_EQ(axis.cellInterval, c.cellInterval) << c.viewport;
        EXPECT_FLOAT_EQ(axis.scrollOffset, c.scrollOffset) << c.viewport;
    }
}

TEST(ScrollRect, LengthsInItems) {
    const ScrollRectLengths list = SongList(10);
    EXPECT_FLOAT_EQ(list.Interval(), 120);
    EXPECT_FLOAT_EQ(list.ScrollLength(), 7);  // 960 / 120 - 1
    EXPECT_FLOAT_EQ(list.ViewportLength(), 5);
    EXPECT_FLOAT_EQ(list.PaddingHeadLength(), 0.25f);         // (40 - 10) / 120
    EXPECT_FLOAT_EQ(list.MaxScrollPosition(), 5 + 2.0f / 3);  // 10 - 7 + 2 + 80 / 120
    EXPECT_TRUE(list.Scrollable());
}

TEST(ScrollRect, MaxScrollPositionAndScrollable) {
    struct Case {
        int items;
        float max;
        bool scrollable;
    };
    // Four items give 4 - 7 + 2 + 2 / 3 = -1 / 3: a negative maximum is returned as it is, not
    // clamped to 0, and means that the list cannot scroll.
    for (const Case& c : {Case{10, 5 + 2.0f / 3, true}, Case{5, 2.0f / 3, true},
                          Case{4, -1.0f / 3, false}, Case{0, -4 - 1.0f / 3, false}}) {
        const ScrollRectLengths list = SongList(c.items);
        EXPECT_NEAR(list.MaxScrollPosition(), c.max, 1e-5) << c.items;
        EXPECT_EQ(list.Scrollable(), c.scrollable) << c.items;
    }
}

TEST(ScrollRect, ScrollerAndCorePositionsConvertBothWays) {
    const ScrollRectLengths list = SongList(10);
    struct Case {
        float scroller;
        float core;
    };
    // core = scroller / 9 * max - 0.25
    for (const Case& c :
         {Case{0, -0.25f}, Case{9, 5 + 2.0f / 3 - 0.25f}, Case{4.5f, (5 + 2.0f / 3) / 2 - 0.25f}}) {
        EXPECT_NEAR(list.ToFancyScrollViewPosition(c.scroller), c.core, 1e-5) << c.scroller;
        EXPECT_NEAR(list.ToScrollerPosition(c.core), c.scroller, 1e-5) << c.scroller;
        EXPECT_NEAR(list.CorePosition(c.scroller), c.core, 1e-5) << c.scroller;
    }
}

TEST(ScrollRect, AlignmentsPlaceTheItemAndClampToTheScrollableRange) {
    const ScrollRectLengths list = SongList(10);  // max 17/3, 7 - 3 = 4 items between ends
    const float max = 5 + 2.0f / 3;
    struct Case {
        float item;
        Alignment alignment;
        float core;  // before the conversion to the scroller
    };
    // Head keeps the item index, Center takes off half of the 4 items and Tail all 4, then the
    // result is clamped to 0 .. 17/3. Item 3 at the tail gives -1 and so 0; item 9 at the head is
    // cut to 17/3, at the tail it is 5. A value outside the enumerators is treated as Center.
    for (const Case& c :
         {Case{3, Alignment::Head, 3}, Case{3, Alignment::Center, 1}, Case{3, Alignment::Tail, 0},
          Case{9, Alignment::Head, max}, Case{9, Alignment::Tail, 5}, Case{-2, Alignment::Head, 0},
          Case{3, static_cast<Alignment>(7), 1}}) {
        EXPECT_NEAR(list.ToScrollerPosition(c.item, c.alignment), list.ToScrollerPosition(c.core),
                    1e-5)
            << c.item << " aligned " << static_cast<int>(c.alignment);
    }
}

TEST(ScrollRect, AListThatCannotScrollSitsAtItsHead) {
    // Five rows of 100 fill a 500 viewport exactly: the maximum is 0 give or take float noise.
    ScrollRectLengths exact;
    exact.cellSize = 100;
    exact.itemCount = 5;
    exact.cellInterval = AdjustCellIntervalAndScrollOffset(100, 500, 0).cellInterval;
    EXPECT_NEAR(exact.MaxScrollPosition(), 0, 1e-5);
    for (const ScrollRectLengths& list : {exact, SongList(4), SongList(0)}) {
        // Has to hold even if rounding leaves the exact fit's maximum slightly above 0.
        EXPECT_FALSE(list.Scrollable());
        EXPECT_EQ(list.ToScrollerPosition(2), 0);
        EXPECT_EQ(list.ToScrollerPosition(3, Alignment::Tail), 0);
        EXPECT_EQ(list.ScrollSensitivity(), 0);
        EXPECT_EQ(list.CorePosition(1.5f), 0);
        EXPECT_EQ(list.ScrollbarSize(3), 1);
        EXPECT_TRUE(std::isfinite(list.ToFancyScrollViewPosition(1)));
    }
}

TEST(ScrollRect, TheScrollbarHandleIsTheViewShareAndShrinksBeyondTheEnds) {
    const ScrollRectLengths list = SongList(10);  // content: 80 / 120 + 10 items
    const float content = 10 + 2.0f / 3;
    EXPECT_FLOAT_EQ(list.ScrollbarSize(list.ViewportLength()), 5 / content);
    EXPECT_FLOAT_EQ(list.ScrollbarSize(40), 1);
    EXPECT_FLOAT_EQ(list.ScrollbarSize(-1), 0);
    EXPECT_FLOAT_EQ(list.ScrollbarSizeAt(4), 5 / content);
    const float visible = 5 - 0.25f;
    struct Case {
        float scroller;
        float beyond;
    };
    for (const Case& c : {Case{10, 1}, Case{-0.5f, 0.5f}}) {
        // Past an end the handle loses the core position that belongs to the overshoot. One item
        // too far is 1 / 9 * 17 / 3 - 0.25 = 0.38, which leaves 4.75 - 0.38 = 4.37 of 10.67 items.
        const float length = visible * (1 - list.ToFancyScrollViewPosition(c.beyond) / visible);
        EXPECT_FLOAT_EQ(list.ScrollbarSizeAt(c.scroller), length / content) << c.scroller;
    }
}

TEST(ScrollRect, RectCellsRunFromTheTopHalfToTheBottomHalfOfTheScrollSize) {
    const ScrollSize size = CalculateScrollSize(600, 120, 1);
    EXPECT_FLOAT_EQ(size.size, 960);  // 600 + 120 + 2 * 120
    EXPECT_FLOAT_EQ(size.margin, 120);
    struct Case {
        float axis;
        float position;
        float offset;
    };
    // position = (axis * 960 - 120) / 720, offset = 480 - axis * 960
    for (const Case& c : {Case{0, -1.0f / 6, 480}, Case{0.5f, 0.5f, 0}, Case{1, 7.0f / 6, -480},
                          Case{0.125f, 0, 360}}) {
        // Position 0 lies one margin into the span and 1 one margin before its end, so the margins
        // fall outside 0 .. 1. Axis 0.125 is 120 units in, giving position 0 and offset 480 - 120
        // = 360.
        const RectCellPlacement placed = PlaceRectCell(c.axis, size);
        EXPECT_NEAR(placed.position, c.position, 1e-5) << c.axis;
        EXPECT_NEAR(placed.viewportOffset, c.offset, 1e-4) << c.axis;
    }
}

}  // namespace
