/*
 * Finds a graphic's rect and canvas on each call; the canvas search begins at the graphic's own
 * object and goes upward.
 */
#include "platform/ui/graphic.h"

#include "platform/engine/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace engine::ui {

RectTransform& Graphic::rectTransform() const {
    return RectTransformOf(*this);
}

Canvas* Graphic::canvas() const {
    return gameObject().GetComponentInParent<Canvas>();
}

}  // namespace engine::ui
