// The window's event loop on a virtual display: SDL events in, engine input out.

#include "platform/engine/engine.h"
#include "platform/render/window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace engine::render {
namespace {

// Each test pushes synthetic SDL events, lets PollEvents drain the queue into the engine, and then
// reads what the engine or a component saw.
class WindowEvents : public ::testing::Test {
  protected:
    // The skip and the assert return from Open alone, not from the test that called it. That is
    // why every test checks window for null before using it.
    void Open(bool forwardKeys) {
        const char* display = std::getenv("DISPLAY");
        if (display == nullptr || *display == '\0') GTEST_SKIP() << "no X display";
        WindowOptions options;
        options.width = 400;
        options.height = 200;
        options.vsync = false;
        options.samples = 0;
        options.forwardKeys = forwardKeys;
        auto opened = Window::Open(options);
        ASSERT_TRUE(opened.ok()) << opened.error();
        window = std::move(opened).value();
    }

    static void PushMouse(Uint32 type, int x, int y) {
        SDL_Event event{};
        event.type = type;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = x;
        event.button.y = y;
        // SDL copies the event into its queue, so a local that dies on return is enough.
        SDL_PushEvent(&event);
    }
    static void PushKey(SDL_Keycode key) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.type = SDL_KEYDOWN;
        event.key.keysym.sym = key;
        SDL_PushEvent(&event);
    }

    // Members are destroyed in reverse order, so the window goes before the engine it was polled
    // into.
    Engine engine;
    std::unique_ptr<Window> window;
};

TEST_F(WindowEvents, APressIsTheFirstTouchAndTheScreenIsTheDrawable) {
    Open(false);
    if (!window) return;
    PushMouse(SDL_MOUSEBUTTONDOWN, 100, 50);
    window->PollEvents(engine);
    engine.Step();
    // Compared with what the window reports, not with the 400 × 200 asked for, since a drawable
    // can differ in size from its window.
    EXPECT_EQ(engine.screen().width, window->width());
    EXPECT_EQ(engine.screen().height, window->height());
    ASSERT_EQ(engine.input().touchCount(), 1);
    const Touch& touch = engine.input().GetTouch(0);
    EXPECT_EQ(touch.fingerId, 0);
    EXPECT_EQ(touch.phase, TouchPhase::Began);
    // Where it lands is WindowInput's (tested on its own): the X server's pointer may move it.
    EXPECT_FALSE(window->closeRequested());
}

// Esc reaches the game, which may take it (a pause); the shell leaves on one it did not take.
TEST_F(WindowEvents, GameKeysNeedTheDebugFlagButEscapeAlwaysReachesTheGame) {
    Open(false);
    if (!window) return;
    PushKey(SDLK_d);
    window->PollEvents(engine);
    engine.Step();
    // With forwardKeys off, D is dropped on its way to the input, while Escape in the next block
    // passes the same path.
    EXPECT_FALSE(engine.input().GetKeyDown(KeyCode::D));
    PushKey(SDLK_ESCAPE);
    window->PollEvents(engine);
    engine.Step();
    EXPECT_TRUE(engine.input().GetKeyDown(KeyCode::Escape));
    // Checked while the press is still untaken: polling and stepping alone do not turn Escape into
    // a close request.
    EXPECT_FALSE(window->closeRequested());
    // Taking the press uses it up at once: the next GetKeyDown is false with no further Step
    // between them.
    engine.input().TakeKeyDown(KeyCode::Escape);
    EXPECT_FALSE(engine.input().GetKeyDown(KeyCode::Escape));
}

TEST_F(WindowEvents, WithDebugKeysTheGameSeesItsKeys) {
    Open(true);
    if (!window) return;
    PushKey(SDLK_d);
    window->PollEvents(engine);
    engine.Step();
    EXPECT_TRUE(engine.input().GetKeyDown(KeyCode::D));
}

class PauseProbe : public Component {
  public:
    // Calls are recorded in order, so comparing the whole list checks their number and sequence as
    // well as their values.
    std::vector<bool> calls, focus;
    void OnApplicationPause(bool paused) override { calls.push_back(paused); }
    void OnApplicationFocus(bool focused) override { focus.push_back(focused); }
};

TEST_F(WindowEvents, MinimisingPausesTheApplicationOnceAndRestoringResumesIt) {
    Open(false);
    if (!window) return;
    auto& probe = engine.CreateGameObject("Probe").AddComponent<PauseProbe>();
    // Every state is sent twice. Four events must come out as two calls, true then false, so a
    // repeated minimise or restore is swallowed.
    for (Uint8 what : {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_MINIMIZED,
                       SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_RESTORED}) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = what;
        SDL_PushEvent(&event);
    }
    // No Step follows: the pause calls are made from within PollEvents itself.
    window->PollEvents(engine);
    EXPECT_EQ(probe.calls, (std::vector<bool>{true, false}));
}

TEST_F(WindowEvents, FocusChangesReachTheGame) {
    Open(false);
    if (!window) return;
    window->PollEvents(engine);  // what opening the window brought
    // Added only after the poll above, so focus events caused by opening the window cannot end up
    // in its list ahead of the two pushed below.
    auto& probe = engine.CreateGameObject("Probe").AddComponent<PauseProbe>();
    for (Uint8 what : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED}) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = what;
        SDL_PushEvent(&event);
    }
    window->PollEvents(engine);
    EXPECT_EQ(probe.focus, (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace engine::render
