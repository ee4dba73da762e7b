/*
 * Passes each pointer event to the touch hint first and then to the paddle; drags go to the paddle
 * alone. Either reference may be unset.
 */
#include "gameplay/paddle/touch_area.h"

#include "gameplay/hud/tut_manager.h"
#include "gameplay/paddle/paddle_controller.h"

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
