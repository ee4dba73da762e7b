/*
 * Raises onClick for a delivered click only while the button is active, enabled and interactable.
 */
#include "platform/ui/button.h"

namespace engine::ui {

void Button::OnPointerClick(const PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace engine::ui
