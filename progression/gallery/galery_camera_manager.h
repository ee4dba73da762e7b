#pragma once
// The horizontal drag mover: while the pointer is held, its object's local x follows how far the
// pointer has moved across the screen since the press (a share of the screen's width, times
// paddleRange and paddleSensitivity, the opposite way: the view is pulled like a picture), kept
// between leftmaxRange and rightmaxRange. On the menu camera's eye it lets a sideways drag step
// toward one wall. A press over the screens' controls, or while the walk is paused (the main
// menu open), does not start a drag.

#include "platform/engine/component.h"

class MenuCameraController;

class GaleryCameraManager : public engine::Component {
  public:
    bool dragging = false;
    float savedPosDown = 0;
    float savedLocalPosX = 0;
    float savedPaddleX = 0;  // kept from the mover's paddle origins, never read
    float actualPlayerPosytionX = 0;
    float paddleSensitivity = 0.2f;
    float paddleRange = 30;
    float leftmaxRange = -5;
    float rightmaxRange = 30;
    engine::Ref<MenuCameraController> walk;  // none: always free to move

    void Update() override;

    void OnMouseButtonDown();
    void OnMouseButtonUp();
    // The pointer's x as a share of the screen's width, from -0.5 (left edge) to 0.5.
    float GetMousePositionXInPercentages() const;
    float GetPaddleXPositionRelativeToScreen(float pos) const;
    void ZoomCamera() {}
    void ZoomCameraReset() {}

  private:
    void Drag();
};
