/*
 * Tracks whether a control is held and tints its graphic to match. Every state change ends in
 * RefreshTint, which picks the colour afresh from the current state.
 */
#include "platform/ui/selectable.h"

#include "platform/engine/game_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"

namespace engine::ui {

bool Selectable::IsInteractable() const {
    return interactable && GroupStateOf(gameObject()).interactable;
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
    RefreshTint();
}

void Selectable::Update() {
    // Repeated each update because a canvas group above can change without telling the control.
    RefreshTint();
}

void Selectable::OnDisable() {
    // A disabled component gets no pointer-up, so the press is dropped here.
    pressed_ = false;
    RefreshTint();
}

void Selectable::OnPointerDown(const PointerEventData&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    RefreshTint();
}

void Selectable::OnPointerUp(const PointerEventData&) {
    // No interactable check, so a press still ends if the control was switched off meanwhile.
    pressed_ = false;
    RefreshTint();
}

void Selectable::RefreshTint() {
    Graphic* graphic = targetGraphic.get();
    if (graphic == nullptr) return;
    // Disabled wins over pressed.
    const Color state = !IsInteractable() ? colors.disabledColor
                        : pressed_        ? colors.pressedColor
                                          : colors.normalColor;
    const float m = colors.colorMultiplier;
    graphic->SetTint({Mathf::Clamp01(state.r * m), Mathf::Clamp01(state.g * m),
                      Mathf::Clamp01(state.b * m), Mathf::Clamp01(state.a * m)});
}

}  // namespace engine::ui
