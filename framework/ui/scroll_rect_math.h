#pragma once
// The lengths and conversions of a scroll rectangle: rows of a fixed size and spacing between
// head and tail padding, over the recycling core. Lengths are in items; `interval` is the cell
// size plus the spacing (in viewport units), n the item count, m the reuse margin (extra cells
// kept beyond each end of the viewport). The input-driven scroller moves from 0 to n - 1; the
// core from -PaddingHeadLength to MaxScrollPosition - PaddingHeadLength.
//
// A list whose content does not exceed its viewport is not scrollable, and every conversion to
// a scroller position gives 0 for it: the division by MaxScrollPosition would otherwise blow up
// when the content fills the viewport exactly.

#include <cstdint>

namespace Kivomar::Framework {

enum class Alignment { Head = 0, Center = 1, Tail = 2 };

struct CellIntervalAndOffset {
    float cellInterval;
    float scrollOffset;
};
// The core's axis settings that make `viewportSize` show whole cells plus the margins.
CellIntervalAndOffset AdjustCellIntervalAndScrollOffset(float interval, float viewportSize,
                                                        float reuseCellMarginCount);

// What the cells share: the scroll size and the reuse margin, in viewport units.
struct ScrollSize {
    float size;
    float margin;
};
ScrollSize CalculateScrollSize(float viewportSize, float interval, float reuseCellMarginCount);

// A rectangle cell at core axis `position`: its position within the viewport proper (the margins
// cut off) and its offset from the viewport's centre, from +size/2 at 0 to -size/2 at 1.
struct RectCellPlacement {
    float position;
    float viewportOffset;
};
RectCellPlacement PlaceRectCell(float position, ScrollSize scrollSize);

struct ScrollRectLengths {
    float cellSize = 0;  // along the scroll direction
    float spacing = 0;
    float paddingHead = 0;
    float paddingTail = 0;
    float reuseCellMarginCount = 0;
    float cellInterval = 0.2f;  // the core's
    std::int32_t itemCount = 0;

    float Interval() const;
    float ScrollLength() const;
    float ViewportLength() const;
    float PaddingHeadLength() const;
    float MaxScrollPosition() const;
    bool Scrollable() const;

    float ToFancyScrollViewPosition(float position) const;
    float ToScrollerPosition(float position) const;
    // The scroller position that puts item `position` at the head, centre or tail of the
    // viewport, clamped to the scrollable range.
    float ToScrollerPosition(float position, Alignment alignment) const;
    // Where the core stands when the scroller is at `scrollerPosition`.
    float CorePosition(float scrollerPosition) const;

    // The scrollbar handle's size for `length` items in view.
    float ScrollbarSize(float length) const;
    // The handle's size while the scroller is beyond an end, or the usual size within them.
    float ScrollbarSizeAt(float scrollerPosition) const;
    float ScrollSensitivity() const;
};

}  // namespace Kivomar::Framework
