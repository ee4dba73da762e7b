/*
 * Turns the mouse into a press, drag and release sequence, polled once per Update. The press saves
 * the pointer's share of the screen and the object's x; while dragging is set, Drag computes the
 * position afresh from those two values instead of adding up steps, so rounding does not build up
 * over a long drag.
 */
#include "progression/gallery/galery_camera_manager.h"

#include "platform/engine/engine.h"
#include "platform/engine/input.h"
#include "platform/engine/transform.h"
#include "platform/ui/event_system.h"
#include "progression/menu_camera/menu_camera_controller.h"

#include <cmath>

void GaleryCameraManager::Update() {
    const engine::Input& input = engine().input();
    if (input.GetMouseButtonDown(0) && !(walk && walk->pause) &&
        !engine().GetSubsystem<engine::ui::EventSystem>().IsPointerOverGameObject())
        OnMouseButtonDown();
    // A release is handled before Drag, so the frame that ends a drag no longer moves the object.
    if (input.GetMouseButtonUp(0)) OnMouseButtonUp();
    if (dragging) Drag();
}

void GaleryCameraManager::Drag() {
    const float p = GetMousePositionXInPercentages();
    engine::Transform& t = transform();
    // With the default range 30 and sensitivity 0.2, moving the pointer right by half the screen
    // lowers x by 30 * 0.5 * 0.2 = 3.
    if (std::abs(t.localPosition().x) <= paddleRange)
        t.SetLocalPosition(
            {savedLocalPosX - paddleRange * (p - savedPosDown) * paddleSensitivity, 0, 0});
    if (t.localPosition().x > rightmaxRange) t.SetLocalPosition({rightmaxRange, 0, 0});
    if (t.localPosition().x < leftmaxRange) t.SetLocalPosition({leftmaxRange, 0, 0});
    actualPlayerPosytionX = t.localPosition().x;
}

void GaleryCameraManager::OnMouseButtonDown() {
    savedPosDown = GetMousePositionXInPercentages();
    savedLocalPosX = transform().position().x;
    dragging = true;
}

void GaleryCameraManager::OnMouseButtonUp() {
    dragging = false;
}

float GaleryCameraManager::GetMousePositionXInPercentages() const {
    const float width = static_cast<float>(engine().screen().width);
    // A screen without width gives 0, the centre, instead of a division by zero.
    return width > 0 ? engine().input().mousePosition().x / width - 0.5f : 0;
}

float GaleryCameraManager::GetPaddleXPositionRelativeToScreen(float pos) const {
    return (10 / paddleRange) * ((paddleRange + pos) / 10) * 2;
}
