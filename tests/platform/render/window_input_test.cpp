/*
 * Feeds hand-made SDL events to WindowInput::Translate and checks the InputEvent that comes back,
 * or that none does. The events cover the mouse, wheel, fingers, keyboard, dropped files and a
 * gamepad; small helpers fill in the fields a test needs and leave the rest zero. Translate
 * remembers things between calls, such as which finger holds which pointer and which way the stick
 * is pressed, so the order of events within a test matters. The file drop test goes one step
 * further and follows the event through an Input frame.
 */
#include "platform/render/window_input.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>

namespace engine::render {
namespace {

using Type = InputEvent::Type;

// A 640 × 360 window whose drawable is 1280 × 720 pixels (a HiDPI screen).
class WindowInputTest : public ::testing::Test {
  protected:
    // GoogleTest builds a new fixture for each test, so every test starts with these sizes and
    // with no finger or stick state left by another. One window unit is two drawable pixels on
    // both axes.
    WindowInputTest() { input.SetSizes({640, 360}, {1280, 720}); }

    // SDL_Event is a union, so the position must go into the member that belongs to the type:
    // motion for moves, button for presses and releases. A `which` of SDL_TOUCH_MOUSEID marks a
    // mouse event that SDL made from a touch.
    static SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event event{};
        event.type = type;
        if (type == SDL_MOUSEMOTION) {
            event.motion.x = x;
            event.motion.y = y;
            event.motion.which = which;
        } else {
            event.button.x = x;
            event.button.y = y;
            event.button.which = which;
            event.button.button = SDL_BUTTON_LEFT;
        }
        return event;
    }
    // Unlike the mouse's window units, finger positions are shares of the window from 0 to 1, with
    // y growing downwards.
    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.fingerId = id;
        event.tfinger.x = x;
        event.tfinger.y = y;
        return event;
    }
    static SDL_Event Key(Uint32 type, SDL_Keycode key, int repeat = 0) {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.sym = key;
        event.key.repeat = static_cast<Uint8>(repeat);
        return event;
    }

    WindowInput input;
};

TEST_F(WindowInputTest, MouseIsPointerZeroInDrawablePixelsFromTheBottomLeft) {
    auto down = input.Translate(Mouse(SDL_MOUSEBUTTONDOWN, 160, 90));
    ASSERT_TRUE(down);
    EXPECT_EQ(down->type, Type::PointerDown);
    EXPECT_EQ(down->pointerId, 0);
    // 160 x 2 = 320 across; 90 x 2 = 180 from the top is 720 - 180 = 540 from the bottom.
    EXPECT_EQ(down->position, (Vector2{320, 540}));
    auto move = input.Translate(Mouse(SDL_MOUSEMOTION, 640, 0));
    ASSERT_TRUE(move);
    EXPECT_EQ(move->type, Type::PointerMove);
    EXPECT_EQ(move->position, (Vector2{1280, 720}));
    EXPECT_EQ(input.Translate(Mouse(SDL_MOUSEBUTTONUP, 0, 360))->type, Type::PointerUp);
}

TEST_F(WindowInputTest, MouseCopiesOfTouchesAndOtherButtonsAreIgnored) {
    // The touch also arrives as a finger event, so passing its mouse copy on would report one
    // touch as two pointers.
    EXPECT_FALSE(input.Translate(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_TOUCH_MOUSEID)));
    EXPECT_FALSE(input.Translate(Mouse(SDL_MOUSEMOTION, 10, 10, SDL_TOUCH_MOUSEID)));
    SDL_Event right = Mouse(SDL_MOUSEBUTTONDOWN, 10, 10);
    right.button.button = SDL_BUTTON_RIGHT;
    EXPECT_FALSE(input.Translate(right));
}

TEST_F(WindowInputTest, TheWheelScrollsByItsDeltaWithFlippedWheelsTurnedBack) {
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseX = 0;
    // The whole-number y field stays 0, so the 2 expected below can come only from the precise
    // field.
    wheel.wheel.preciseY = 2;
    auto scroll = input.Translate(wheel);
    ASSERT_TRUE(scroll);
    EXPECT_EQ(scroll->type, Type::Scroll);
    EXPECT_EQ(scroll->position, (Vector2{0, 2}));
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    EXPECT_EQ(input.Translate(wheel)->position, (Vector2{0, -2}));
}

TEST_F(WindowInputTest, FingersGetTheLowestFreePointerFromOneAndKeepItUntilLifted) {
    // The ids 77 and 12 arrive in falling order, which shows that pointer numbers follow arrival
    // and not SDL's ids. Counting starts at 1 because 0 is the mouse.
    auto first = input.Translate(Finger(SDL_FINGERDOWN, 77, 0.25f, 0.25f));
    auto second = input.Translate(Finger(SDL_FINGERDOWN, 12, 0.5f, 0.5f));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->pointerId, 1);
    EXPECT_EQ(first->position, (Vector2{320, 540}));
    EXPECT_EQ(second->pointerId, 2);
    EXPECT_EQ(input.Translate(Finger(SDL_FINGERMOTION, 77, 0.3f, 0.3f))->pointerId, 1);
    auto lifted = input.Translate(Finger(SDL_FINGERUP, 77, 0.3f, 0.3f));
    EXPECT_EQ(lifted->type, Type::PointerUp);
    EXPECT_EQ(lifted->pointerId, 1);
    // A finger moving that was never seen down is not a touch.
    EXPECT_FALSE(input.Translate(Finger(SDL_FINGERMOTION, 77, 0.3f, 0.3f)));
    // Finger 12 still holds pointer 2, so the newcomer gets the freed 1 and not 3.
    EXPECT_EQ(input.Translate(Finger(SDL_FINGERDOWN, 5, 0.1f, 0.1f))->pointerId, 1);
}

TEST_F(WindowInputTest, KeysMapToKeyCodesAndRepeatsOrUnknownKeysAreDropped) {
    // Letters, digits and function keys are each tried at both ends of their range, where a
    // mapping by offset would first go wrong.
    const std::pair<SDL_Keycode, KeyCode> keys[] = {
        {SDLK_a, KeyCode::A},
        {SDLK_z, KeyCode::Z},
        {SDLK_0, KeyCode::Alpha0},
        {SDLK_9, KeyCode::Alpha9},
        {SDLK_F1, KeyCode::F1},
        {SDLK_F12, KeyCode::F12},
        {SDLK_SPACE, KeyCode::Space},
        {SDLK_ESCAPE, KeyCode::Escape},
        {SDLK_LEFT, KeyCode::LeftArrow},
    };
    for (const auto& [sdl, ours] : keys) {
        EXPECT_EQ(ToSdlKey(ours), sdl) << sdl;
        auto down = input.Translate(Key(SDL_KEYDOWN, sdl));
        ASSERT_TRUE(down) << sdl;
        EXPECT_EQ(down->type, Type::KeyDown);
        EXPECT_EQ(down->key, ours) << sdl;
        EXPECT_EQ(input.Translate(Key(SDL_KEYUP, sdl))->type, Type::KeyUp);
    }
    EXPECT_FALSE(input.Translate(Key(SDL_KEYDOWN, SDLK_a, 1)));
    EXPECT_FALSE(input.Translate(Key(SDL_KEYDOWN, SDLK_CAPSLOCK)));
    EXPECT_EQ(ToSdlKey(KeyCode::None), SDLK_UNKNOWN);
}

// SDL gives the dropped file's name to the receiver, which frees it.
TEST_F(WindowInputTest, ADroppedFileBecomesAFileDropEventAndReachesTheFrame) {
    SDL_Event event{};
    event.type = SDL_DROPFILE;
    const char* name = "/music/Song One.mp3";
    // The receiver frees the name, so it must be a copy from SDL's own allocator; a string literal
    // cannot be freed. The event's pointer must not be used once Translate has taken it.
    event.drop.file = SDL_strdup(name);
    const auto drop = input.Translate(event);
    ASSERT_TRUE(drop.has_value());
    EXPECT_EQ(drop->type, Type::FileDrop);
    EXPECT_EQ(drop->path, "/music/Song One.mp3");

    Input frame;
    frame.Push(*drop);
    // The pushed drop shows in the frame begun here, and beginning the next frame clears it, so a
    // file is reported once.
    frame.BeginFrame(0);
    EXPECT_EQ(frame.droppedFiles(), std::vector<std::string>{"/music/Song One.mp3"});
    frame.BeginFrame(0.1);
    EXPECT_TRUE(frame.droppedFiles().empty());
}

SDL_Event PadButton(Uint32 type, Uint8 button) {
    SDL_Event event{};
    event.type = type;
    event.cbutton.button = button;
    return event;
}

SDL_Event StickX(Sint16 value) {
    SDL_Event event{};
    event.type = SDL_CONTROLLERAXISMOTION;
    event.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
    event.caxis.value = value;
    return event;
}

TEST_F(WindowInputTest, AGamepadsButtonsBecomeItsKeys) {
    struct Case {
        Uint8 button;
        KeyCode key;
    };
    // The first entry names its type so that the list's element type can be deduced; the bare
    // braces after it rely on that.
    for (const Case& c : {Case{SDL_CONTROLLER_BUTTON_A, KeyCode::GamepadA},
                          {SDL_CONTROLLER_BUTTON_B, KeyCode::GamepadB},
                          {SDL_CONTROLLER_BUTTON_START, KeyCode::GamepadStart},
                          {SDL_CONTROLLER_BUTTON_DPAD_LEFT, KeyCode::GamepadLeft},
                          {SDL_CONTROLLER_BUTTON_DPAD_DOWN, KeyCode::GamepadDown}}) {
        const auto down = input.Translate(PadButton(SDL_CONTROLLERBUTTONDOWN, c.button));
        ASSERT_TRUE(down.has_value()) << int(c.button);
        EXPECT_EQ(down->type, Type::KeyDown);
        EXPECT_EQ(down->key, c.key);
        const auto up = input.Translate(PadButton(SDL_CONTROLLERBUTTONUP, c.button));
        ASSERT_TRUE(up.has_value());
        EXPECT_EQ(up->type, Type::KeyUp);
    }
    EXPECT_FALSE(input.Translate(PadButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_GUIDE)));
}

// Past half way the stick presses its direction; it lets go only back within a third, so a
// stick wavering around one threshold gives one press.
TEST_F(WindowInputTest, TheLeftStickPressesTheDpadsDirectionsWithoutChatter) {
    struct Step {
        Sint16 value;
        std::optional<std::pair<Type, KeyCode>> expected;
    };
    // A full push is about 32767, so half way is about 16384 and a third about 10922. 17000
    // therefore presses, 15000 changes nothing, and 9000 lets go. Each row starts from the state
    // the row before it left, so the rows cannot be reordered.
    const Step steps[] = {
        {8000, std::nullopt},
        {17000, std::pair{Type::KeyDown, KeyCode::GamepadRight}},
        {15000, std::nullopt},  // below half way, above a third: still pressed
        {20000, std::nullopt},
        {9000, std::pair{Type::KeyUp, KeyCode::GamepadRight}},
        {-30000, std::pair{Type::KeyDown, KeyCode::GamepadLeft}},
        {30000, std::pair{Type::KeyUp, KeyCode::GamepadLeft}},  // straight across: let go first
        {31000, std::pair{Type::KeyDown, KeyCode::GamepadRight}},
    };
    // Translate returns at most one event, so a jump from one side to the other takes two motions:
    // 30000 releases left, and right is pressed only when 31000 arrives.
    for (const Step& step : steps) {
        const auto event = input.Translate(StickX(step.value));
        ASSERT_EQ(event.has_value(), step.expected.has_value()) << step.value;
        if (!event) continue;
        EXPECT_EQ(event->type, step.expected->first) << step.value;
        EXPECT_EQ(event->key, step.expected->second) << step.value;
    }
}

}  // namespace
}  // namespace engine::render
