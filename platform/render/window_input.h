#pragma once
// Turns SDL's mouse, wheel, touch and key events into the engine's input events. The mouse is
// pointer 0 (the first touch); each SDL finger gets pointer 1, 2, ... while it is down. Positions
// become drawable pixels with the origin bottom-left, as the engine's touches are.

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

    Vector2 windowSize_{1, 1};
    Vector2 drawableSize_{1, 1};
    std::map<SDL_FingerID, int> fingers_;
};

}  // namespace engine::render
