#pragma once
// The desktop window with its OpenGL 3.3 core context. It keeps the engine's Screen equal to the
// drawable size in pixels (and the display's dpi) and feeds the engine's input from SDL's
// events. F11 toggles fullscreen; closing the window asks to leave, and so does an Esc the game
// does not take (the shell checks after the frame); minimising it pauses the application
// (OnApplicationPause) until it is restored; focus changes reach OnApplicationFocus.

#include "platform/engine/engine.h"
#include "platform/engine/result.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

struct SDL_Window;
struct SDL_KeyboardEvent;

namespace engine::render {

class Gamepads;

class SdlSubsystem;
class WindowInput;

struct WindowOptions {
    std::string title = "Tidemark";
    int width = 1280;
    int height = 720;
    bool vsync = true;
    int samples = 2;  // multisampling per pixel; 0 for none
    // Keys other than Esc, Space and F11 reach the game only when set (debug shortcuts); Esc
    // and Space always do.
    bool forwardKeys = false;
};

class Window {
  public:
    // An error when there is no display or no OpenGL 3.3 core context.
    static Result<std::unique_ptr<Window>> Open(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Handles every pending event: input goes to the engine, resizes to its screen. With
    // `frameEnd`, the engine's unscaled time the coming frame reaches (now), input events are
    // stamped with the moment SDL saw them on that clock; without, they count from the frame.
    void PollEvents(Engine& engine, std::optional<double> frameEnd = std::nullopt);
    bool closeRequested() const { return closeRequested_; }

    void ToggleFullscreen();
    // A key going down or up as if typed on the keyboard: the next PollEvents handles it with
    // the real ones (Esc reaches the game, F11 toggles fullscreen, others reach the game as set).
    void PressKey(KeyCode key, bool down);
    // Drawable size in pixels.
    int width() const { return drawableWidth_; }
    int height() const { return drawableHeight_; }
    void SwapBuffers();

  private:
    Window(const WindowOptions& options, std::unique_ptr<SdlSubsystem> video);
    struct WindowDeleter {
        void operator()(SDL_Window* window) const;
    };
    struct ContextDeleter {
        void operator()(void* context) const;
    };
    void RefreshSizes(Engine* engine);
    void HandleKey(const SDL_KeyboardEvent& key);
    // Whether a key reaches the game without the debug shortcuts.
    static bool IsPlayKey(KeyCode key);
    void HandleWindowEvent(uint8_t what, Engine& engine);

    WindowOptions options_;
    std::unique_ptr<SdlSubsystem> video_;
    std::unique_ptr<SDL_Window, WindowDeleter> window_;
    std::unique_ptr<void, ContextDeleter> context_;
    std::unique_ptr<WindowInput> input_;
    std::unique_ptr<Gamepads> gamepads_;
    int drawableWidth_ = 0;
    int drawableHeight_ = 0;
    bool closeRequested_ = false;
    bool minimised_ = false;
};

}  // namespace engine::render
