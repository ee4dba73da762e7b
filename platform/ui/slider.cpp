/*
 * Keeps one number inside a range and shows it through the anchors of a fill and a handle. The
 * setters, Awake and pointer input all end in Set, which limits the value, stores it, redraws and
 * then notifies. Pointer input first turns a screen point into a fraction of the track, and that
 * fraction into a value.
 */
#include "platform/ui/slider.h"

#include "platform/ui/rect_transform.h"

#include <cassert>
#include <cmath>

namespace engine::ui {

namespace {

bool IsHorizontal(SliderDirection d) {
    return d == SliderDirection::LeftToRight || d == SliderDirection::RightToLeft;
}

bool IsReversed(SliderDirection d) {
    return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom;
}

}  // namespace

void Slider::SetRange(float minValue, float maxValue) {
    assert(minValue <= maxValue && "Slider::SetRange needs minValue <= maxValue");
    minValue_ = minValue;
    maxValue_ = maxValue;
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool value) {
    wholeNumbers_ = value;
    Set(value_, true);
}

void Slider::SetValue(float value) {
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

// A range of no width has no meaningful fraction, so it reads as 0.
float Slider::normalizedValue() const {
    return Mathf::Approximately(minValue_, maxValue_)
               ? 0
               : Mathf::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::SetNormalizedValue(float value) {
    SetValue(Mathf::Lerp(minValue_, maxValue_, value));
}

void Slider::Awake() {
    Selectable::Awake();
    Set(value_, false);
}

void Slider::OnPointerDown(const PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (IsInteractable()) SetFromPointer(eventData.position);
}

void Slider::OnDrag(const PointerEventData& eventData) {
    if (IsInteractable()) SetFromPointer(eventData.position);
}

void Slider::Set(float value, bool notify) {
    // NaN is unequal even to itself, so once stored it would make every later call look like a
    // change; minValue_ takes its place.
    float v = std::isnan(value) ? minValue_ : Mathf::Clamp(value, minValue_, maxValue_);
    if (wholeNumbers_) v = std::round(v);
    const bool changed = v != value_;
    value_ = v;
    // Redraws even when the value is unchanged, because the same value sits elsewhere after a
    // range change. Listeners run last and see the new value.
    UpdateVisuals();
    if (notify && changed) onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
    const int axis = IsHorizontal(direction) ? 0 : 1;
    const bool reversed = IsReversed(direction);
    const float n = normalizedValue();
    // RightToLeft at n = 0.25 puts the fill's anchors at 0.75 and 1 and the handle's at 0.75. The
    // other axis keeps its anchors.
    if (RectTransform* fill = fillRect.get()) {
        Vector2 anchorMin = fill->anchorMin(), anchorMax = fill->anchorMax();
        anchorMin[axis] = reversed ? 1 - n : 0;
        anchorMax[axis] = reversed ? 1 : n;
        fill->SetAnchorMin(anchorMin);
        fill->SetAnchorMax(anchorMax);
    }
    if (RectTransform* handle = handleRect.get()) {
        Vector2 anchorMin = handle->anchorMin(), anchorMax = handle->anchorMax();
        anchorMin[axis] = anchorMax[axis] = reversed ? 1 - n : n;
        handle->SetAnchorMin(anchorMin);
        handle->SetAnchorMax(anchorMax);
    }
}

RectTransform& Slider::Track() const {
    for (RectTransform* part : {handleRect.get(), fillRect.get()}) {
        if (part == nullptr) continue;
        if (auto* parent = dynamic_cast<RectTransform*>(part->parent())) return *parent;
    }
    return RectTransformOf(*this);
}

void Slider::SetFromPointer(Vector2 screenPoint) {
    RectTransform& track = Track();
    Vector2 local;
    if (!track.ScreenPointToLocalPoint(screenPoint, local)) return;
    const Rect r = track.rect();
    const int axis = IsHorizontal(direction) ? 0 : 1;
    const float start = axis == 0 ? r.x : r.y;
    const float length = axis == 0 ? r.width : r.height;
    if (length <= 0) return;
    // On a track that starts at -100 and is 200 long, a press at local 50 gives t = 0.75; a
    // reversed direction turns that into 0.25.
    const float t = Mathf::Clamp01((local[axis] - start) / length);
    SetNormalizedValue(IsReversed(direction) ? 1 - t : t);
}

}  // namespace engine::ui
