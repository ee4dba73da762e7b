/*
 * Keeps one open SDL controller per connected device, driven by the added and removed events
 * passed to Handle. If the subsystem did not start, events are ignored and the map stays empty.
 */
#include "platform/render/gamepads.h"

#include "platform/engine/log.h"

#include <string>

namespace engine::render {

Gamepads::Gamepads() : subsystem_(std::make_unique<SdlSubsystem>(SDL_INIT_GAMECONTROLLER)) {
    if (!subsystem_->ok()) {
        LogWarning(std::string("window: no gamepads (") + SDL_GetError() + ")");
        return;
    }
    // The ones already plugged in also come as device events, at the first poll.
}

Gamepads::~Gamepads() {
    // The body runs before the members are destroyed, so the controllers close while the subsystem
    // object still exists.
    for (const auto& [id, controller] : open_)
        SDL_GameControllerClose(controller);
}

// Takes a device index, which SDL may reassign as devices come and go; the map is therefore keyed
// by the instance id, fixed while the device stays connected.
void Gamepads::Open(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (controller == nullptr) {
        LogWarning(std::string("window: cannot open a gamepad: ") + SDL_GetError());
        return;
    }
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    if (open_.contains(id)) {
        SDL_GameControllerClose(controller);  // SDL counts opens: this one was extra
        return;
    }
    open_[id] = controller;
    const char* name = SDL_GameControllerName(controller);
    Log(std::string("window: gamepad connected: ") + (name != nullptr ? name : "unnamed"));
}

void Gamepads::Handle(const SDL_Event& event) {
    if (!subsystem_->ok()) return;
    if (event.type == SDL_CONTROLLERDEVICEADDED) {
        Open(event.cdevice.which);
    } else if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
        // In a removed event the same field holds the instance id, not a device index, so it can
        // be looked up directly.
        const auto found = open_.find(event.cdevice.which);
        if (found == open_.end()) return;
        SDL_GameControllerClose(found->second);
        open_.erase(found);
        Log("window: gamepad disconnected");
    }
}

}  // namespace engine::render
