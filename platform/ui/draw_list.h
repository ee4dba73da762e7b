#pragma once
// Every visible graphic of every canvas, back to front: canvases by sortingOrder (ties: the
// canvas enabled later on top), then hierarchy order within a canvas (later siblings on top).
// The renderer draws this list in order, each item's rect through its transform's
// localToWorldMatrix; the event system raycasts it from the back. Building it refreshes the
// layout of every rect it passes, top-down, once.

#include "platform/engine/math.h"
#include "platform/graphics/sprite.h"
#include "platform/ui/canvas_group.h"

#include <array>
#include <optional>
#include <vector>

namespace engine {
class Engine;
}

namespace engine::ui {

class Canvas;
class Graphic;

struct DrawItem {
    Graphic* graphic;
    Rect rect;       // the graphic's rect in its own local space, as laid out now
    Canvas* canvas;  // the root or overriding canvas whose order it draws in
    int sortingOrder;
    GroupState group;          // combined canvas groups above it
    std::optional<Rect> clip;  // screen rectangle of the RectMask2Ds above it
};

// The screen rectangle around four world corners of a screen-space rect.
Rect ScreenBounds(const std::array<Vector3, 4>& corners);
// The overlap of two rectangles; empty (zero size) when they do not meet.
Rect Intersect(const Rect& a, const Rect& b);

// Only active, enabled graphics under active, enabled canvases.
std::vector<DrawItem> CollectDrawItems(Engine& engine);

// The top-most graphic at `screenPoint` that takes raycasts: raycastTarget set, every canvas
// group above blocks raycasts, inside its clip. Null when none.
Graphic* RaycastTop(const std::vector<DrawItem>& items, Vector2 screenPoint);

}  // namespace engine::ui
