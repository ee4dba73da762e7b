#include "platform/ui/draw_list.h"

#include "platform/engine/engine.h"
#include "platform/ui/canvas.h"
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

struct WalkState {
    Canvas* canvas;
    size_t batch;
    GroupState group;
    std::optional<Rect> clip;
};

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
    return {left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
}

bool Contains(const Rect& r, Vector2 p) {
    return p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height;
}

// Depth-first in hierarchy order, so later siblings land later (on top) in their batch.
void Walk(GameObject& object, WalkState state, std::vector<Batch>& batches) {
    if (!object.activeSelf()) return;
    auto* rect = dynamic_cast<RectTransform*>(&object.transform());
    if (rect != nullptr) rect->RefreshLayout();  // parents were refreshed on the way down

    Canvas* canvas = object.GetComponent<Canvas>();
    if (canvas != nullptr && canvas != state.canvas) {
        if (!canvas->enabled()) return;
        if (canvas->overrideSorting) {
            batches.push_back({canvas, {}});
            state.batch = batches.size() - 1;
            state.canvas = canvas;
        }
    }
    for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
        if (group->enabled()) state.group = state.group.Under(*group);
    }
    const RectMask2D* mask = object.GetComponent<RectMask2D>();
    if (mask != nullptr && mask->enabled() && rect != nullptr) {
        const Rect bounds = ScreenBounds(rect->GetWorldCorners());
        state.clip = state.clip ? Intersect(*state.clip, bounds) : bounds;
    }
    for (Graphic* graphic : object.GetComponents<Graphic>()) {
        if (!graphic->enabled()) continue;
        Batch& batch = batches[state.batch];
        batch.items.push_back(
            {graphic, batch.canvas, batch.canvas->sortingOrder, state.group, state.clip});
    }
    for (size_t i = 0; i < object.childCount(); ++i)
        Walk(object.child(i), state, batches);
}

}  // namespace

std::vector<DrawItem> CollectDrawItems(Engine& engine) {
    std::vector<Batch> batches;
    for (Canvas* canvas : engine.FindObjectsOfType<Canvas>()) {
        if (!canvas->isRootCanvas() || !canvas->enabled()) continue;
        batches.push_back({canvas, {}});
        Walk(canvas->gameObject(), {canvas, batches.size() - 1, {}, {}}, batches);
    }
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
        if (item->graphic->Raycast(screenPoint)) return item->graphic;
    }
    return nullptr;
}

}  // namespace engine::ui
