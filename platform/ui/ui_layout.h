#pragma once
// Where the UI kit puts rects: placements (anchors, pivot, position and size as one value) for
// the common cases, and a stack that hands out consecutive slots down or across a parent.

#include "platform/engine/math.h"
#include "platform/ui/rect_transform.h"

namespace engine {
class GameObject;
}

namespace engine::ui::kit {

// A RectTransform's settings as one value.
struct Placement {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 position{0, 0};  // the pivot's offset from the anchor reference point
    Vector2 size{100, 100};  // beyond the anchors' span
};

// A `size` rect centred `position` away from the point `anchor` of the parent.
Placement Centered(Vector2 anchor, Vector2 position, Vector2 size);
// A `size` rect against a corner or edge of the parent: `anchor` is also its pivot, so `offset`
// is the gap from that corner ({1, 1}, {-20, -20}: 20 units in from the top-right corner).
Placement Pinned(Vector2 anchor, Vector2 offset, Vector2 size);
// From anchorMin to anchorMax of the parent (fractions), grown by `grow` (negative shrinks) about
// the centre and moved by `position`.
Placement Stretched(Vector2 anchorMin, Vector2 anchorMax, Vector2 grow = {0, 0},
                    Vector2 position = {0, 0});
// The parent's rect less `inset` on every side.
Placement Filling(float inset = 0);

// Adds a RectTransform set to `placement` to `object`.
RectTransform& Place(GameObject& object, const Placement& placement);

// Consecutive slots from the top (Vertical) or left (Horizontal) edge of a parent: `padding`
// before the first slot and on both sides of each, `spacing` between slots. A slot spans the
// parent's other axis, so rows follow the parent's width (and columns its height).
class Stack {
  public:
    Stack(Axis axis, float padding, float spacing);

    // The next slot, `length` long along the stack.
    Placement Next(float length);
    // The parent length that holds the slots handed out so far, padding at both ends included.
    float Length() const;

  private:
    Axis axis_;
    float padding_;
    float spacing_;
    float end_;  // where the last slot ends, from the start edge
    bool empty_ = true;
};

// The offset from the middle of item `index` of `count` items `pitch` apart, centred as a group
// (a row of stars).
float CenteredOffset(int index, int count, float pitch);

}  // namespace engine::ui::kit
