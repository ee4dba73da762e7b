/*
 * Converts between the scroller's positions and the core's, which count items shifted by the head
 * padding. ToFancyScrollViewPosition and the plain ToScrollerPosition undo each other while the
 * list is scrollable, both resting on MaxScrollPosition. The lengths are read back from
 * cellInterval, so they hold only when it was computed by AdjustCellIntervalAndScrollOffset from
 * the same interval and margin.
 */
#include "framework/ui/scroll_rect_math.h"

#include <algorithm>
#include <cassert>

namespace Kivomar::Framework {

namespace {

// Lower bound first, so an upper bound below it gives the upper bound.
float ClampTo(float value, float low, float high) {
    if (value < low) return low;
    return value > high ? high : value;
}

float Lerp(float from, float to, float t) {
    return from + (to - from) * t;
}

// Content shorter than this many items beyond the viewport cannot be scrolled noticeably; it
// keeps float noise of a content that fills the viewport exactly from reading as scrollable.
constexpr float kScrollableEpsilon = 1e-4f;

// The divisor of the position conversions: never 0, also for an empty list.
float LastIndex(std::int32_t itemCount) {
    return static_cast<float>(std::max(itemCount - 1, 1));
}

}  // namespace

CellIntervalAndOffset AdjustCellIntervalAndScrollOffset(float interval, float viewportSize,
                                                        float reuseCellMarginCount) {
    // Interval 100, viewport 500 and margin 1 make an axis of 800 units: cellInterval is 0.125 and
    // scrollOffset 0.25, two intervals in.
    const float m = reuseCellMarginCount;
    const float cellInterval = interval / (viewportSize + interval * (2 * m + 1));
    return {cellInterval, cellInterval * (m + 1)};
}

ScrollSize CalculateScrollSize(float viewportSize, float interval, float reuseCellMarginCount) {
    const float m = reuseCellMarginCount;
    return {viewportSize + interval + 2 * interval * m, interval * m};
}

RectCellPlacement PlaceRectCell(float position, ScrollSize scrollSize) {
    // With size 800 and margin 100, position 0.25 gives (200 - 100) / 600, about 0.17, and offset
    // 200: in a viewport of 500, a cell of 100 then touches the head edge.
    const auto [size, margin] = scrollSize;
    return {(Lerp(0, size, position) - margin) / (size - 2 * margin),
            Lerp(size / 2, -size / 2, position)};
}

float ScrollRectLengths::Interval() const {
    assert(cellSize + spacing > 0 && "a cell needs a length along the scroll direction");
    return cellSize + spacing;
}

float ScrollRectLengths::ScrollLength() const {
    // The viewport plus both margins, in items: 0.125 gives 7, of which 5 are in view at margin 1.
    // The floor of 0.01 avoids a division by 0 and caps the length at 99.
    return 1 / std::max(cellInterval, 0.01f) - 1;
}

float ScrollRectLengths::ViewportLength() const {
    return ScrollLength() - 2 * reuseCellMarginCount;
}

float ScrollRectLengths::PaddingHeadLength() const {
    // Half the spacing is taken off because each interval already includes it ahead of its cell.
    return (paddingHead - spacing / 2) / Interval();
}

float ScrollRectLengths::MaxScrollPosition() const {
    // The content's length less the viewport's: 20 items without padding or spacing, 5 in view,
    // give 15. It is 0 or negative when everything fits.
    return static_cast<float>(itemCount) - ScrollLength() + 2 * reuseCellMarginCount +
           (paddingHead + paddingTail - spacing) / Interval();
}

bool ScrollRectLengths::Scrollable() const {
    return MaxScrollPosition() > kScrollableEpsilon;
}

float ScrollRectLengths::ToFancyScrollViewPosition(float position) const {
    // In that list the scroller's last position, 19, becomes 15 in the core.
    return position / LastIndex(itemCount) * MaxScrollPosition() - PaddingHeadLength();
}

float ScrollRectLengths::ToScrollerPosition(float position) const {
    if (!Scrollable()) return 0;
    return (position + PaddingHeadLength()) / MaxScrollPosition() * LastIndex(itemCount);
}

float ScrollRectLengths::ToScrollerPosition(float position, Alignment alignment) const {
    float anchor = 0.5f;  // any other value counts as the centre
    if (alignment == Alignment::Head) anchor = 0;
    if (alignment == Alignment::Tail) anchor = 1;
    // The bracket is the viewport's length less one item, the room left beside the aligned cell.
    // With 5 in view, item 10 starts the view at 10 for the head, 8 for the centre and 6 for the
    // tail.
    const float viewStart = position - (ScrollLength() - (2 * reuseCellMarginCount + 1)) * anchor;
    return ToScrollerPosition(ClampTo(viewStart, 0, MaxScrollPosition()));
}

float ScrollRectLengths::CorePosition(float scrollerPosition) const {
    return Scrollable() ? ToFancyScrollViewPosition(scrollerPosition) : 0;
}

float ScrollRectLengths::ScrollbarSize(float length) const {
    if (!Scrollable()) return 1;
    // The floor of 1 keeps the divisor positive for very short content.
    const float content =
        std::max((paddingHead + paddingTail - spacing) / Interval() + itemCount, 1.0f);
    return ClampTo(length / content, 0, 1);
}

float ScrollRectLengths::ScrollbarSizeAt(float scrollerPosition) const {
    const float last = static_cast<float>(itemCount - 1);
    float beyond = 0;
    if (scrollerPosition > last) {
        beyond = scrollerPosition - last;
    } else if (scrollerPosition < 0) {
        beyond = -scrollerPosition;
    } else {
        return ScrollbarSize(ViewportLength());
    }
    // The handle shrinks by the overshoot: one position past the end of 20 items, 5 in view, is
    // about 0.79 in the core, so the size falls from 0.25 to about 0.21.
    const float visible = ViewportLength() - PaddingHeadLength();
    return ScrollbarSize(visible * (1 - ToFancyScrollViewPosition(beyond) / visible));
}

float ScrollRectLengths::ScrollSensitivity() const {
    // The scroller distance that moves the content by one viewport. The padding subtracted here is
    // added back by the conversion: 5 / 15 * 19, about 6.33.
    return ToScrollerPosition(ViewportLength() - PaddingHeadLength());
}

}  // namespace Kivomar::Framework
