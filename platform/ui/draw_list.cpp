/*
 * Builds the back-to-front list of graphics and finds the top-most one under a point.
 * CollectDrawItems starts a batch per root canvas and walks its tree; the walk lays out each rect,
 * carries group and clip state downward and opens a further batch at each overriding canvas.
 * Sorting whole batches by order and joining them gives the final list. RaycastTop reads that list
 * from its end, so hits follow what is drawn on top.
 */
#include "platform/ui/draw_list.h"

#include "platform/engine/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_registry.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_mask_2d.h"
#include "platform/ui/rect_transform.h"

#include <algorithm>

namespace engine::ui {

namespace {

struct Batch {
    Canvas* canvas;
    std::vector<DrawItem> items;
};

// Passed by value down the walk, so what an object changes reaches its own subtree but not its
// siblings.
struct WalkState {
    Canvas* canvas;
    // An index and not a pointer, because nested canvases grow the batch vector and may move its
    // elements.
    size_t batch;
    GroupState group;
    std::optional<Rect> clip;
};

bool Contains(const Rect& r, Vector2 p) {
    return p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height;
}

// Depth-first in hierarchy order, so later siblings land later (on top) in their batch.
void Walk(GameObject& object, const Rect& parentRect, WalkState state,
          std::vector<Batch>& batches) {
    if (!object.activeSelf()) return;
    auto* rectTransform = dynamic_cast<RectTransform*>(&object.transform());
    const Rect rect =
        rectTransform != nullptr ? rectTransform->RefreshLayoutWithin(parentRect) : Rect{};

    // The transform comes first and is none of these.
    const auto& components = object.components();
    bool hasGraphic = false;
    bool masks = false;
    for (size_t i = 1; i < components.size(); ++i) {
        Component* component = components[i].get();
        if (dynamic_cast<Graphic*>(component) != nullptr) {
            hasGraphic = true;
        } else if (!component->enabled()) {
            if (component != state.canvas && dynamic_cast<Canvas*>(component) != nullptr) {
                return;  // a disabled canvas hides its tree
            }
        } else if (auto* group = dynamic_cast<CanvasGroup*>(component)) {
            state.group = state.group.Under(*group);
        } else if (dynamic_cast<RectMask2D*>(component) != nullptr) {
            // A mask needs a rect to clip to, so without a RectTransform it is ignored.
            masks = rectTransform != nullptr;
        } else if (auto* canvas = dynamic_cast<Canvas*>(component);
                   canvas != nullptr && canvas != state.canvas && canvas->overrideSorting) {
            batches.push_back({canvas, {}});
            state.batch = batches.size() - 1;
            state.canvas = canvas;
        }
    }
    if (masks) {
        const Rect bounds = ScreenBounds(rectTransform->GetWorldCorners());
        // Nested masks narrow the clip to their overlap, so a child never shows outside an outer
        // mask.
        state.clip = state.clip ? Intersect(*state.clip, bounds) : bounds;
    }
    // Added after the state above, which covers the graphics of this object too.
    for (size_t i = 1; hasGraphic && i < components.size(); ++i) {
        auto* graphic = dynamic_cast<Graphic*>(components[i].get());
        if (graphic == nullptr || !graphic->enabled()) continue;
        Batch& batch = batches[state.batch];
        batch.items.push_back(
            {graphic, rect, batch.canvas, batch.canvas->sortingOrder, state.group, state.clip});
    }
    for (size_t i = 0; i < object.childCount(); ++i) {
        Walk(object.child(i), rect, state, batches);
    }
}

}  // namespace

Rect ScreenBounds(const std::array<Vector3, 4>& corners) {
    float left = corners[0].x, right = left, bottom = corners[0].y, top = bottom;
    for (const Vector3& c : corners) {
        left = std::min(left, c.x);
        right = std::max(right, c.x);
        bottom = std::min(bottom, c.y);
        top = std::max(top, c.y);
    }
    return {left, bottom, right - left, top - bottom};
}

Rect Intersect(const Rect& a, const Rect& b) {
    const float left = std::max(a.x, b.x), bottom = std::max(a.y, b.y);
    const float right = std::min(a.x + a.width, b.x + b.width);
    const float top = std::min(a.y + a.height, b.y + b.height);
    // Spans 0..10 and 5..20 overlap from 5 with width 5; 0..10 and 20..30 would give -10, which
    // becomes 0.
    return {left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
}

std::vector<DrawItem> CollectDrawItems(Engine& engine) {
    std::vector<Batch> batches;
    for (Canvas* canvas : engine.GetSubsystem<CanvasRegistry>().canvases()) {
        // Nested canvases are reached from their root's walk; starting here too would list their
        // graphics twice.
        if (!canvas->isRootCanvas()) continue;
        batches.push_back({canvas, {}});
        Walk(canvas->gameObject(), Rect{}, {canvas, batches.size() - 1, {}, {}}, batches);
    }
    // The sort must be stable: batches of equal order keep the order they were opened in, so later
    // ones stay on top.
    std::stable_sort(batches.begin(), batches.end(), [](const Batch& a, const Batch& b) {
        return a.canvas->sortingOrder < b.canvas->sortingOrder;
    });
    std::vector<DrawItem> items;
    for (Batch& batch : batches)
        items.insert(items.end(), batch.items.begin(), batch.items.end());
    return items;
}

Graphic* RaycastTop(const std::vector<DrawItem>& items, Vector2 screenPoint) {
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        if (!item->graphic->raycastTarget || !item->group.blocksRaycasts) continue;
        if (item->clip && !Contains(*item->clip, screenPoint)) continue;
        Vector2 local;
        // The point is tested in the graphic's own space, so a rotated or scaled element is hit
        // where it is drawn.
        if (ScreenPointToLocal(item->graphic->transform(), screenPoint, local) &&
            Contains(item->rect, local)) {
            return item->graphic;
        }
    }
    return nullptr;
}

}  // namespace engine::ui
