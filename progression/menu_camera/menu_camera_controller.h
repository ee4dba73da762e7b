#pragma once
// The menu camera's walk along the gallery corridor. A vertical drag moves the camera along its
// forward axis by the pointer's movement against a reference that trails the pointer by 0.1 s;
// on release it glides on by 24 times that last movement over 1 s (out-cubic). A press that is
// released within about 0.2 s is a tap (canShowMenu), which lets a painting open the main menu.
// The wheel walks too, and so do ↑ (a gamepad's up: forward) and ↓ (back), a wheel notch a press,
// on while held. The camera stays between kMinZ and kMaxZ; while paused (main menu open)
// it ignores input, and while blocked (a closed entrance ahead) it cannot move forward.

#include "platform/engine/component.h"
#include "platform/engine/math.h"

class MenuCameraController : public engine::Component {
  public:
    static constexpr float kMinZ = -5;
    static constexpr float kMaxZ = 320;
    // World units one wheel notch walks; forward for a wheel turned toward the screen (down).
    static constexpr float kWheelStep = 3;

    engine::Vector3 mousePosition{0, 0, 0};
    engine::Vector2 savedMousePosition{0, 0};
    bool dragging = false;
    bool pause = false;
    bool blockUp = false;
    static inline bool canShowMenu = false;

    void Update() override;

    void WhenMouseDown();
    void WhenMouseUp();
    void Dragging();
    void MoveCamera(float force);
    engine::Vector2 ConvertedMousePosition();
    engine::Routine SaveMousePosition(engine::Vector2 position);
    void PauseMoving();
    void ResumeMoving();
    void BlockUp();
    void UnblockUp();
    static bool CheckIfCanShowMenu() { return canShowMenu; }
    float GetConvertedForce(float force) const;

    // Tests: back to a fresh process.
    static void ResetStaticState() { canShowMenu = false; }

  private:
    void Wheel(float notches);
    void KeyWalk();
    void ClampToCorridor();
    void StopMotion();

    float keyHeld_ = 0;  // seconds an arrow has been held, from its press
    float nextKeyStep_ = 0;
};
