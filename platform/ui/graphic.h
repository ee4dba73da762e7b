#pragma once
// Base of everything a canvas draws. The drawn colour is color × tint (tint belongs to
// selectables' transitions, so game code's color is never overwritten) × the alpha of the
// canvas groups above. raycastTarget decides whether it can receive pointer events.

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/graphics/material.h"

#include <memory>

namespace engine::ui {

class Canvas;
class RectTransform;

class Graphic : public Component {
  public:
    Color color = Color::White();
    bool raycastTarget = true;
    std::shared_ptr<Material> material;  // null: the renderer's default UI material

    Color tint() const { return tint_; }
    void SetTint(const Color& value) { tint_ = value; }

    RectTransform& rectTransform() const;
    // The nearest canvas above (or on) this object; null outside any canvas.
    Canvas* canvas() const;

  private:
    Color tint_ = Color::White();
};

}  // namespace engine::ui
