#pragma once
// The desktop shell: opens the window, builds a scene into a fresh engine (its sound device may
// wait for the first frame on screen) and runs frames on the real clock until the window closes,
// Esc is pressed, the game quits or --seconds have passed. Screenshots are taken from the frame
// just drawn.

#include "platform/engine/engine.h"

#include <functional>
#include <optional>
#include <ostream>
#include <string>

namespace engine::render {
class Window;
}

namespace tidemark {

struct WindowRunOptions {
    double seconds = 0;          // run time before the program ends; 0: until closed
    std::string screenshotFile;  // PNG of the last frame, written at exit
    std::string screenshotAt;    // "5,18": seconds of run time to capture
    std::string screenshotDir = ".";
    bool debugKeys = false;  // the game's debug shortcuts answer
    int width = 1280;
    int height = 720;
    bool sizeGiven = false;  // --window-size: the player's stored size does not apply
    bool fullscreen = false;
    bool vsync = true;
    // Frames per second at most, over what the game asks for; 0: no cap; empty: the game's.
    std::optional<int> frameCap;
};

// Builds the scene to run into the engine; false when it cannot, having logged why. The window
// takes keys pressed on the player's behalf.
using SceneSetup = std::function<bool(engine::Engine& engine, engine::render::Window& window)>;

// Work that can wait until the player sees something: it runs once, right after the first frame
// that shows anything is on screen.
using AfterFirstFrame = std::function<void(engine::Engine& engine)>;

// The process exit code, or nothing when no window could be opened (the reason is logged).
std::optional<int> RunWindow(const WindowRunOptions& options, const SceneSetup& setup,
                             std::ostream& err, AfterFirstFrame afterFirstFrame = {});

}  // namespace tidemark
