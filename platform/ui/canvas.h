#pragma once
// The root of a tree of UI elements drawn as a screen-space overlay. A root canvas sizes itself
// to the screen divided by its scale factor (from a CanvasScaler on the same object) and places
// itself so that its world space is screen pixels. A nested canvas is part of its parent
// canvas unless overrideSorting gives it its own sortingOrder. Canvases with higher
// sortingOrder draw on top and receive pointer events first; of two with the same order, the
// one enabled later. Disabling the canvas hides its whole tree and takes it out of raycasts.

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace engine::ui {

class Canvas : public Component {
  public:
    int sortingOrder = 0;
    bool overrideSorting = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    bool isRootCanvas() const;
    Canvas& rootCanvas();
    // The order this canvas draws in: its own for a root or overriding canvas, else its parent's.
    int effectiveSortingOrder() const;
    // Screen pixels per canvas unit.
    float scaleFactor() const;
    // The root canvas rect size in canvas units (the screen over the scale factor).
    Vector2 rootSize() const;
};

}  // namespace engine::ui
