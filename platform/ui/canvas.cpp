/*
 * Ties a canvas to its rect, registry and screen scale. Awake hands the canvas to its
 * RectTransform, and enabling and disabling keep the registry in step. The order and scale queries
 * climb through parent canvases on each call and store nothing, so reparenting needs no update
 * here.
 */
#include "platform/ui/canvas.h"

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/ui/canvas_registry.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/event_system.h"
#include "platform/ui/focus_navigator.h"
#include "platform/ui/rect_transform.h"

#include <cassert>
#include <cmath>

namespace engine::ui {

namespace {

Canvas* ParentCanvas(const GameObject& object) {
    // The search starts at the parent, as a search from the object itself could find its own
    // canvas.
    return object.parent() != nullptr ? object.parent()->GetComponentInParent<Canvas>() : nullptr;
}

Vector2 ScreenSize(const Screen& screen) {
    return {static_cast<float>(screen.width), static_cast<float>(screen.height)};
}

}  // namespace

void Canvas::Awake() {
    auto* rect = dynamic_cast<RectTransform*>(&transform());
    assert(rect != nullptr &&
           "a Canvas needs a RectTransform: add it to the object before the Canvas");
    rect->canvas_ = this;
    engine().GetSubsystem<EventSystem>();
    // FocusNavigator hooks its frame phase in its constructor, so asking for it starts key
    // navigation.
    engine().GetSubsystem<FocusNavigator>();
}

void Canvas::OnEnable() {
    engine().GetSubsystem<CanvasRegistry>().Add(*this);
}

void Canvas::OnDisable() {
    engine().GetSubsystem<CanvasRegistry>().Remove(*this);
}

bool Canvas::isRootCanvas() const {
    return ParentCanvas(gameObject()) == nullptr;
}

Canvas& Canvas::rootCanvas() {
    Canvas* root = this;
    while (Canvas* above = ParentCanvas(root->gameObject()))
        root = above;
    return *root;
}

int Canvas::effectiveSortingOrder() const {
    if (overrideSorting) return sortingOrder;
    const Canvas* above = ParentCanvas(gameObject());
    return above != nullptr ? above->effectiveSortingOrder() : sortingOrder;
}

float Canvas::scaleFactor() const {
    // A nested canvas takes its root's factor, so a scaler on it has no effect.
    if (const Canvas* above = ParentCanvas(gameObject())) return above->scaleFactor();
    const CanvasScaler* scaler = GetComponent<CanvasScaler>();
    if (scaler == nullptr || !scaler->enabled()) return 1;
    const Screen& screen = engine().screen();
    const float scale = scaler->ScaleFor(ScreenSize(screen));
    // A zero-sized window must not divide the layout by zero.
    return std::isfinite(scale) && scale > 0 ? scale : 1;
}

Vector2 Canvas::rootSize() const {
    // A 1920x1080 screen at scale 2 gives 960x540 units.
    return ScreenSize(engine().screen()) / scaleFactor();
}

}  // namespace engine::ui
