#pragma once
// The game controllers plugged in, opened as SDL game controllers when they come (at start and
// whenever one is plugged in later) and closed when they go, so their buttons and sticks arrive
// as events. Without the game-controller subsystem (no joystick support) it says so once and
// the keyboard and pointer play on.

#include "platform/render/sdl_handles.h"

#include <SDL.h>

#include <map>
#include <memory>

namespace engine::render {

class Gamepads {
  public:
    Gamepads();
    ~Gamepads();
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;

    // Opens or closes on SDL's device events; other events are ignored.
    void Handle(const SDL_Event& event);
    size_t connected() const { return open_.size(); }

  private:
    void Open(int deviceIndex);

    std::unique_ptr<SdlSubsystem> subsystem_;
    std::map<SDL_JoystickID, SDL_GameController*> open_;  // by instance id
};

}  // namespace engine::render
