#pragma once
// A row of a scroll rectangle: besides its axis position it learns its offset from the
// viewport's centre along the scroll axis, from +half the scroll size at axis position 0 to
// -half at 1 (top to bottom for a vertical list).

#include "framework/ui/fancy_scroll_rect_context.h"
#include "framework/ui/fancy_scroll_view_cell.h"
#include "framework/ui/scroll_rect_math.h"

namespace Kivomar::Framework {

template <class TItemData, class TContext = FancyScrollRectContext>
class FancyScrollRectCell : public FancyScrollViewCell<TItemData, TContext> {
  public:
    void UpdatePosition(float position) override {
        if (!this->Context || !this->Context->CalculateScrollSize) return;
        const RectCellPlacement placed =
            PlaceRectCell(position, this->Context->CalculateScrollSize());
        UpdatePosition(placed.position, placed.viewportOffset);
    }
    // `position` within the viewport proper (0 to 1 with the margins cut off).
    virtual void UpdatePosition(float position, float viewportPosition) {
        (void)position;
        (void)viewportPosition;
    }
};

}  // namespace Kivomar::Framework
