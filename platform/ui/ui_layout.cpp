/*
 * Turns common layouts into anchor, pivot, position and size values, which Place writes to a new
 * RectTransform. Stack keeps a running end position, so the order of Next calls is the order of
 * the slots.
 */
#include "platform/ui/ui_layout.h"

#include "platform/engine/game_object.h"

namespace engine::ui::kit {

Placement Centered(Vector2 anchor, Vector2 position, Vector2 size) {
    return {anchor, anchor, {0.5f, 0.5f}, position, size};
}

Placement Pinned(Vector2 anchor, Vector2 offset, Vector2 size) {
    return {anchor, anchor, anchor, offset, size};
}

Placement Stretched(Vector2 anchorMin, Vector2 anchorMax, Vector2 grow, Vector2 position) {
    return {anchorMin, anchorMax, {0.5f, 0.5f}, position, grow};
}

Placement Filling(float inset) {
    // The growth is shared by two opposite sides, so an inset of 10 needs a size change of -20.
    return Stretched({0, 0}, {1, 1}, {-2 * inset, -2 * inset});
}

RectTransform& Place(GameObject& object, const Placement& placement) {
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetAnchorMin(placement.anchorMin);
    rect.SetAnchorMax(placement.anchorMax);
    rect.SetPivot(placement.pivot);
    rect.SetSizeDelta(placement.size);
    rect.SetAnchoredPosition(placement.position);
    return rect;
}

Stack::Stack(Axis axis, float padding, float spacing)
    : axis_(axis), padding_(padding), spacing_(spacing), end_(padding) {}

// With padding 12 and spacing 8, two slots of 44 start at 12 and 64, and Length is then 120.
// Vertical slots use a negative position because y points up.
Placement Stack::Next(float length) {
    const float start = empty_ ? padding_ : end_ + spacing_;
    end_ = start + length;
    empty_ = false;
    if (axis_ == Axis::Vertical) {
        return {{0, 1}, {1, 1}, {0.5f, 1}, {0, -start}, {-2 * padding_, length}};
    }
    return {{0, 0}, {0, 1}, {0, 0.5f}, {start, 0}, {length, -2 * padding_}};
}

float Stack::Length() const {
    return empty_ ? 2 * padding_ : end_ + padding_;
}

// Three items 50 apart get -50, 0 and 50; an even count has no item in the middle, so two get -25
// and 25.
float CenteredOffset(int index, int count, float pitch) {
    return (static_cast<float>(index) - static_cast<float>(count - 1) / 2) * pitch;
}

}  // namespace engine::ui::kit
