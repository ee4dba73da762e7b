/*
 * Passes input to motion_ and reports the position that results. The drag handlers turn the
 * pointer into items through PointerAxis, and ReportMoves compares the position with the last one
 * reported, moves the scrollbar and calls the callbacks. Presses, releases and drag ends report
 * nothing themselves; a move that follows from them is reported by a later Advance.
 */
#include "framework/ui/scroller.h"

#include <algorithm>
#include <cmath>

namespace Kivomar::Framework {

float Scroller::ViewportSize() const {
    if (!viewport) return 0;
    const engine::Rect rect = viewport->rect();
    return scrollDirection == ScrollDirection::Horizontal ? rect.width : rect.height;
}

void Scroller::SetPosition(float position) {
    motion_.JumpTo(position);
    ReportMoves(true);
}

void Scroller::ScrollTo(float position, float duration, std::function<void()> onComplete) {
    ScrollTo(position, duration, engine::Ease::OutCubic, std::move(onComplete));
}

void Scroller::ScrollTo(float position, float duration, engine::Ease easing,
                        std::function<void()> onComplete) {
    motion_.ScrollTo(position, duration, easing, std::move(onComplete));
    ReportMoves();
}

void Scroller::Start() {
    if (scrollbar)
        scrollbar->onValueChanged.Subscribe(*this, [this](float v) { FollowScrollbar(v); });
}

void Scroller::Advance(float deltaTime) {
    motion_.Advance(deltaTime);
    ReportMoves();
}

void Scroller::OnPointerDown(const engine::ui::PointerEventData&) {
    motion_.Hold();
}

void Scroller::OnPointerUp(const engine::ui::PointerEventData&) {
    motion_.Release();
}

// From the press, so the list keeps under the finger across the drag threshold.
void Scroller::OnBeginDrag(const engine::ui::PointerEventData& eventData) {
    float axis = 0;
    if (!draggable || !PointerAxis(eventData.pressPosition, axis)) return;
    motion_.BeginDrag(axis);
}

void Scroller::OnDrag(const engine::ui::PointerEventData& eventData) {
    float axis = 0;
    // A pointer that cannot be mapped to the viewport leaves the motion as it was.
    if (!draggable || !PointerAxis(eventData.position, axis)) return;
    motion_.Drag(axis);
    ReportMoves();
}

void Scroller::OnEndDrag(const engine::ui::PointerEventData&) {
    // Does not test draggable, so a drag under way still ends if dragging was switched off
    // meanwhile.
    motion_.EndDrag();
}

void Scroller::OnScroll(const engine::ui::PointerEventData& eventData) {
    if (!draggable) return;
    // A wheel step up shows earlier items; one step is one item.
    const float delta = scrollDirection == ScrollDirection::Horizontal ? eventData.scrollDelta.x
                                                                       : -eventData.scrollDelta.y;
    if (delta == 0) return;
    motion_.Wheel(delta);
    ReportMoves();
}

bool Scroller::PointerAxis(engine::Vector2 screenPoint, float& axis) const {
    const float size = ViewportSize();
    // Also covers a missing viewport, whose size is 0, so the dereference below needs no check of
    // its own.
    if (size <= 0) return false;
    engine::Vector2 local{0, 0};
    if (!viewport->ScreenPointToLocalPoint(screenPoint, local)) return false;
    const float along = scrollDirection == ScrollDirection::Horizontal ? -local.x : local.y;
    // With a viewport of 500 and a sensitivity of 5, moving the pointer up by 100 in a vertical
    // list adds 1 item.
    axis = along / size * scrollSensitivity;
    return true;
}

void Scroller::ReportMoves(bool always) {
    const float position = motion_.Position();
    if (always || position != reportedPosition_) {
        // Stored before the callbacks run, so a callback that moves the scroller again is compared
        // with the new position.
        reportedPosition_ = position;
        // A single item would make the divisor below 0.
        if (scrollbar && motion_.TotalCount() > 1) {
            // The scrollbar's value is clamped while the position may overshoot: at 10.8 of 11
            // items it shows 1, and following that change would pull the list back to 10.
            movingScrollbar_ = true;
            scrollbar->SetValue(
                std::clamp(position / static_cast<float>(motion_.TotalCount() - 1), 0.0f, 1.0f));
            movingScrollbar_ = false;
        }
        if (onValueChanged) onValueChanged(position);
    }
    // An empty list has no selection, and the clamp below would get an upper bound under its lower
    // one.
    if (motion_.TotalCount() < 1) return;
    // Halves round away from zero, so 2.5 selects 3; an overshoot to 10.8 of 11 items still
    // selects 10.
    const int selection =
        std::clamp(static_cast<int>(std::lround(position)), 0, motion_.TotalCount() - 1);
    // The stored selection starts at -1, which no item has, so the first report of a filled list
    // gets through.
    if (selection == reportedSelection_) return;
    reportedSelection_ = selection;
    if (onSelectionChanged) onSelectionChanged(selection);
}

void Scroller::FollowScrollbar(float value) {
    if (movingScrollbar_ || motion_.TotalCount() < 2) return;
    // Halfway along the bar in a list of 11 items is position 5.
    SetPosition(value * static_cast<float>(motion_.TotalCount() - 1));
}

}  // namespace Kivomar::Framework
