/*
 * Projects a 3D anchor onto the screen each late frame, then hides, fades, moves and scales a
 * canvas element to match. Visibility goes through SetShown, which needs a CanvasGroup on the same
 * object and does nothing without one.
 */
#include "progression/gallery/world_label.h"

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/graphics/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"

#include <algorithm>

void WorldLabel::LateUpdate() {
    const engine::Camera* camera = engine::Camera::main(engine());
    auto* rect = dynamic_cast<engine::ui::RectTransform*>(&transform());
    auto* canvas = gameObject().GetComponentInParent<engine::ui::Canvas>();
    if (camera == nullptr || rect == nullptr || canvas == nullptr || !anchor ||
        !anchor->gameObject().activeInHierarchy()) {
        SetShown(0);
        return;
    }
    const engine::Vector3 screen = camera->WorldToScreenPoint(anchor->position());
    if (screen.z < camera->nearClipPlane || screen.z > maxDistance) {
        SetShown(0);
        return;
    }
    // With maxDistance 28 the fade starts at 21: a depth of 24.5 gives 3.5 / 7 = 0.5, and nearer
    // than 21 the clamp holds 1.
    const float fadeFrom = 0.75f * maxDistance;
    SetShown(std::clamp((maxDistance - screen.z) / (maxDistance - fadeFrom), 0.0f, 1.0f));
    rect->SetPivot({0.5f, 0.5f});  // the element's middle stands over the anchor
    // Dividing by the scale factor turns screen pixels into canvas units: at a factor of 2, pixel
    // 600 becomes 300.
    const float pixels = canvas->rootCanvas().scaleFactor();
    rect->SetAnchoredPosition({screen.x / pixels, screen.y / pixels});
    // With the default values, depth 12 gives 0.5, raised to 0.7, and depth 3 gives 2, cut to 1.4.
    // The anchor's own scale is multiplied in after the clamp, so it can take the result outside
    // those limits.
    const float scale =
        std::clamp(referenceDistance / screen.z, minScale, maxScale) * anchor->lossyScale().x;
    rect->SetLocalScale({scale, scale, 1});
}

// A canvas group on the element hides its whole subtree without touching the children.
void WorldLabel::SetShown(float alpha) {
    auto* group = GetComponent<engine::ui::CanvasGroup>();
    if (group == nullptr) return;
    const bool shown = alpha > 0;
    group->SetAlpha(alpha);
    group->interactable = shown;
    group->blocksRaycasts = shown;
}
