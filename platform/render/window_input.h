#pragma once
// Turns SDL's mouse, wheel, touch, key and game-controller events into the engine's input
// events. The mouse is pointer 0 (the first touch); each SDL finger gets pointer 1, 2, ... while
// it is down. Positions become drawable pixels with the origin bottom-left, as the engine's
// touches are. A gamepad's A, B, Start and d-pad become its keys; its left stick presses the
// d-pad's directions once pushed past half way and lets go once back within a third, so a stick
// resting near a threshold does not chatter.

#include "platform/engine/input.h"
#include "platform/engine/math.h"

#include <SDL.h>

#include <map>
#include <optional>

namespace engine::render {

// SDL's key to ours; KeyCode::None for keys the game never reads.
KeyCode ToKeyCode(SDL_Keycode key);
// Ours to SDL's; SDLK_UNKNOWN for KeyCode::None.
SDL_Keycode ToSdlKey(KeyCode key);

class WindowInput {
  public:
    // Window size in SDL's (screen) coordinates and the drawable size in pixels.
    void SetSizes(Vector2 windowSize, Vector2 drawableSize);

    // The engine event for an SDL event, if it is one the engine takes.
    std::optional<InputEvent> Translate(const SDL_Event& event);

  private:
    Vector2 FromWindow(float x, float y) const;
    Vector2 FromNormalized(float x, float y) const;
    int PointerFor(SDL_FingerID finger, bool pressing);
    std::optional<InputEvent> Stick(const SDL_ControllerAxisEvent& axis);

    Vector2 windowSize_{1, 1};
    Vector2 drawableSize_{1, 1};
    std::map<SDL_FingerID, int> fingers_;
    int stickX_ = 0, stickY_ = 0;  // -1, 0 or 1: the direction the left stick presses
};

}  // namespace engine::render
