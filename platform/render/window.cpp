/*
 * Opens an SDL window with its GL context and turns SDL's event queue into engine state and input.
 * Open builds the object in stages: video subsystem, window, context, then sizes. After that,
 * PollEvents is the hub: it refreshes the sizes, then offers each event to the window handling,
 * the gamepads, the F11 check and the input translation, and pushes what passes the key filter to
 * the engine. Both the window's GL context and the events it reads depend on the video subsystem,
 * which the object owns until last.
 */
#include "platform/render/window.h"

#include "platform/engine/log.h"
#include "platform/render/gamepads.h"
#include "platform/render/sdl_handles.h"
#include "platform/render/window_input.h"

#include <epoxy/gl.h>

namespace engine::render {

// An early return at any stage destroys the half-built Window; members not yet filled are null and
// their deleters do not run.
Result<std::unique_ptr<Window>> Window::Open(const WindowOptions& options) {
    // Touches come as finger events; SDL's mouse copies of them would press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    auto video = std::make_unique<SdlSubsystem>(SDL_INIT_VIDEO);
    if (!video->ok()) return Error{std::string("no video display: ") + SDL_GetError()};

    std::unique_ptr<Window> window(new Window(options, std::move(video)));
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // Smooth edges where the display offers multisampling; plain pixels where it does not.
    for (int samples : {options.samples, 0}) {
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
        // On the second pass this destroys the window that got no context. With samples = 2 the
        // passes ask for 2, then 0; with samples = 0 the first pass already ends the loop.
        window->window_.reset(SDL_CreateWindow(
            options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
            options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
        if (window->window_) window->context_.reset(SDL_GL_CreateContext(window->window_.get()));
        if (window->context_ || samples == 0) break;
    }
    if (!window->window_) return Error{std::string("cannot open a window: ") + SDL_GetError()};
    if (!window->context_) {
        return Error{std::string("no OpenGL 3.3 core context: ") + SDL_GetError()};
    }
    // The new context is current on this thread from its creation, which the swap interval and the
    // glGetString calls below rely on.
    if (options.vsync && SDL_GL_SetSwapInterval(1) != 0) {
        Log("window: no vsync on this display; the frame cap alone paces frames");
    }
    Log(std::string("window: OpenGL ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)) +
        " on " + reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    // There is no engine yet, so only the window's own sizes and the input's are set; the engine's
    // screen follows with the first PollEvents.
    window->RefreshSizes(nullptr);
    return window;
}

// Takes over a video subsystem that has already started; window_ and context_ stay null until Open
// fills them.
Window::Window(const WindowOptions& options, std::unique_ptr<SdlSubsystem> video)
    : options_(options),
      video_(std::move(video)),
      input_(std::make_unique<WindowInput>()),
      gamepads_(std::make_unique<Gamepads>()) {}

void Window::WindowDeleter::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
}
void Window::ContextDeleter::operator()(void* context) const {
    SDL_GL_DeleteContext(context);
}

// video_ is not reset here: members are destroyed after this body, so it outlasts the window and
// the context.
Window::~Window() {
    // The context goes before its window, the window before the video subsystem.
    gamepads_.reset();
    context_.reset();
    window_.reset();
}

void Window::RefreshSizes(Engine* engine) {
    int windowWidth = 0, windowHeight = 0;
    SDL_GetWindowSize(window_.get(), &windowWidth, &windowHeight);
    SDL_GL_GetDrawableSize(window_.get(), &drawableWidth_, &drawableHeight_);
    // The two sizes differ on high-density displays: a window of 1280 × 720 units may have 2560 ×
    // 1440 pixels to draw on.
    input_->SetSizes({windowWidth, windowHeight}, {drawableWidth_, drawableHeight_});
    if (engine != nullptr) {
        engine->screen().width = drawableWidth_;
        engine->screen().height = drawableHeight_;
        float dpi = 0;
        const int display = SDL_GetWindowDisplayIndex(window_.get());
        // When the display cannot be found or reports no dpi, the screen keeps the value it had.
        if (display >= 0 && SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) == 0 && dpi > 0) {
            engine->screen().dpi = dpi;
        }
    }
}

void Window::PollEvents(Engine& engine, std::optional<double> frameEnd) {
    RefreshSizes(&engine);
    const Uint32 ticksNow = SDL_GetTicks();
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_QUIT) closeRequested_ = true;
        if (event.type == SDL_WINDOWEVENT) HandleWindowEvent(event.window.event, engine);
        gamepads_->Handle(event);
        const bool isKey = event.type == SDL_KEYDOWN || event.type == SDL_KEYUP;
        // This comes before the key filter below, so F11 toggles fullscreen whether or not
        // forwardKeys is set.
        if (isKey) HandleKey(event.key);
        std::optional<InputEvent> translated = input_->Translate(event);
        if (!translated) continue;
        const bool isKeyEvent = translated->type == InputEvent::Type::KeyDown ||
                                translated->type == InputEvent::Type::KeyUp;
        // The keys the game is played and its screens are worked with always reach it; the
        // letters and function keys are debug shortcuts, except that without those A and D
        // are the arrows' twins for the left hand.
        if (isKeyEvent && !options_.forwardKeys) {
            // The swap covers key-down and key-up alike, so a press and its release name the same
            // key. It has to precede IsPlayKey, which would turn A and D away.
            if (translated->key == KeyCode::A) translated->key = KeyCode::LeftArrow;
            if (translated->key == KeyCode::D) translated->key = KeyCode::RightArrow;
            if (!IsPlayKey(translated->key)) continue;
        }
        if (frameEnd) {
            // SDL's millisecond ticks wrap after 49 days; the difference does not mind.
            const Uint32 age = ticksNow - event.common.timestamp;
            translated->time = *frameEnd - (age < 1000u ? age : 1000u) / 1000.0;
        }
        engine.input().Push(*translated);
    }
}

bool Window::IsPlayKey(KeyCode key) {
    switch (key) {
        case KeyCode::Escape:
        case KeyCode::Space:
        case KeyCode::Return:
        case KeyCode::Tab:
        case KeyCode::LeftShift:
        case KeyCode::LeftArrow:
        case KeyCode::RightArrow:
        case KeyCode::UpArrow:
        case KeyCode::DownArrow:
            return true;
        default:
            // Gamepad buttons travel as key events too, so they need to pass here to reach the
            // game without forwardKeys.
            return DeviceOf(key) == InputDevice::Gamepad;
    }
}

void Window::HandleWindowEvent(uint8_t what, Engine& engine) {
    if (what == SDL_WINDOWEVENT_SIZE_CHANGED) RefreshSizes(&engine);
    if (what == SDL_WINDOWEVENT_FOCUS_LOST || what == SDL_WINDOWEVENT_FOCUS_GAINED)
        engine.SetApplicationFocused(what == SDL_WINDOWEVENT_FOCUS_GAINED);
    // A minimised window is the desktop's version of an app sent to the background.
    const bool minimised = what == SDL_WINDOWEVENT_MINIMIZED;
    // SDL also reports "restored" when a maximised window returns to its normal size. Comparing
    // with minimised_ keeps that from resuming an application that was not paused, and a repeated
    // minimise from pausing it twice.
    if ((minimised || what == SDL_WINDOWEVENT_RESTORED) && minimised != minimised_) {
        minimised_ = minimised;
        engine.SetApplicationPaused(minimised);
    }
}

void Window::HandleKey(const SDL_KeyboardEvent& key) {
    // Without the repeat check, holding F11 would flip the window back and forth.
    if (key.type != SDL_KEYDOWN || key.repeat != 0) return;
    if (key.keysym.sym == SDLK_F11) ToggleFullscreen();
}

void Window::PressKey(KeyCode key, bool down) {
    // Zeroing the event leaves repeat at 0, so HandleKey takes it for a fresh press.
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.type = event.type;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.windowID = SDL_GetWindowID(window_.get());
    event.key.keysym.sym = ToSdlKey(key);
    event.key.keysym.scancode = SDL_GetScancodeFromKey(event.key.keysym.sym);
    if (SDL_PushEvent(&event) < 0)
        LogWarning(std::string("window: cannot press a key: ") + SDL_GetError());
}

void Window::ToggleFullscreen() {
    // SDL_WINDOW_FULLSCREEN_DESKTOP includes the bit of plain SDL_WINDOW_FULLSCREEN, so the test
    // is true in either mode.
    const bool fullscreen =
        (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (SDL_SetWindowFullscreen(window_.get(), fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) !=
        0) {
        LogWarning(std::string("window: cannot switch fullscreen: ") + SDL_GetError());
    }
}

void Window::SwapBuffers() {
    SDL_GL_SwapWindow(window_.get());
}

}  // namespace engine::render
