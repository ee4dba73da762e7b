/*
 * Passes presses and releases to the hint before the paddle, so an accepted press has set time
 * running again by the time the paddle hears of it.
 */
#include "gameplay/touch_area.h"

#include "gameplay/paddle_controller.h"
#include "gameplay/tut_manager.h"

void TouchArea::OnPointerDown(const engine::ui::PointerEventData&) {
    if (tutManager) tutManager->OnButtonDown();
    if (paddle) paddle->PlayerOnPointDown();
}

void TouchArea::OnPointerUp(const engine::ui::PointerEventData&) {
    if (tutManager) tutManager->OnButtonUp();
    if (paddle) paddle->PlayerOnPointUP();
}

void TouchArea::OnDrag(const engine::ui::PointerEventData&) {
    if (paddle) paddle->PlayerOnDrag();
}
