/*
 * Keeps a value from 0 to 1 and shows it by moving the handle's anchors within its parent. Drags,
 * setters and step changes all go through Set, which clamps, snaps, moves the handle and then
 * notifies if asked.
 */
#include "platform/ui/scrollbar.h"

#include "platform/ui/rect_transform.h"

#include <cmath>

namespace engine::ui {

namespace {

bool IsHorizontal(ScrollbarDirection d) {
    return d == ScrollbarDirection::LeftToRight || d == ScrollbarDirection::RightToLeft;
}

bool IsReversed(ScrollbarDirection d) {
    return d == ScrollbarDirection::RightToLeft || d == ScrollbarDirection::TopToBottom;
}

}  // namespace

void Scrollbar::SetValue(float value) {
    Set(value, true);
}

void Scrollbar::SetValueWithoutNotify(float value) {
    Set(value, false);
}

void Scrollbar::SetSize(float value) {
    size_ = std::isnan(value) ? 0 : Mathf::Clamp01(value);
    UpdateVisuals();
}

void Scrollbar::SetNumberOfSteps(int steps) {
    numberOfSteps_ = steps;
    // Snaps the current value to the new steps, and notifies if that moves it.
    Set(value_, true);
}

void Scrollbar::Awake() {
    Selectable::Awake();
    UpdateVisuals();
}

void Scrollbar::OnBeginDrag(const PointerEventData& eventData) {
    dragStartValue_ = value_;
    dragStartPosition_ = eventData.pressPosition;  // the threshold's distance counts too
}

void Scrollbar::OnDrag(const PointerEventData& eventData) {
    if (!IsInteractable()) return;
    RectTransform* handle = handleRect.get();
    auto* track = handle != nullptr ? dynamic_cast<RectTransform*>(handle->parent()) : nullptr;
    if (track == nullptr) track = &RectTransformOf(*this);
    const auto corners = track->GetWorldCorners();
    const int axis = IsHorizontal(direction) ? 0 : 1;
    const float length = axis == 0 ? corners[3].x - corners[0].x : corners[1].y - corners[0].y;
    // The handle itself takes up part of the track: length 200 and size 0.2 leave 160, so dragging
    // 40 pixels adds 0.25.
    const float travel = length * (1 - size_);
    // A handle that fills its track cannot move, and the division below needs a positive travel.
    if (travel <= 0) return;
    float moved = (eventData.position - dragStartPosition_)[axis] / travel;
    if (IsReversed(direction)) moved = -moved;
    // Counted from the drag's start and not the last value, so small movements are not lost to
    // snapping.
    SetValue(dragStartValue_ + moved);
}

void Scrollbar::Set(float value, bool notify) {
    const float v = Stepped(value);
    const bool changed = v != value_;
    // Stored before the event, so listeners read the new value.
    value_ = v;
    UpdateVisuals();
    if (notify && changed) onValueChanged.Invoke(value_);
}

float Scrollbar::Stepped(float value) const {
    float v = std::isnan(value) ? 0 : Mathf::Clamp01(value);
    if (numberOfSteps_ > 1) {
        const float steps = static_cast<float>(numberOfSteps_ - 1);
        // Five steps have four gaps: 0.3 becomes 1.2, rounds to 1 and gives 0.25.
        v = std::round(v * steps) / steps;
    }
    return v;
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handleRect.get();
    if (handle == nullptr) return;
    const int axis = IsHorizontal(direction) ? 0 : 1;
    const float start = value_ * (1 - size_);
    Vector2 anchorMin = handle->anchorMin(), anchorMax = handle->anchorMax();
    // Reversed bars measure from the far end: value 0.25 with size 0.2 spans 0.6 to 0.8.
    anchorMin[axis] = IsReversed(direction) ? 1 - start - size_ : start;
    anchorMax[axis] = anchorMin[axis] + size_;
    handle->SetAnchorMin(anchorMin);
    handle->SetAnchorMax(anchorMax);
}

}  // namespace engine::ui
