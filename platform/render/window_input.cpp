/*
 * Maps SDL key codes to engine keys and back, and turns one SDL event at a time into at most one
 * engine input event. Translate is the entry point: it drops what the engine has no use for, sends
 * positions through FromNormalized for scaling and flipping, and hands stick motion to Stick.
 * State carried between events is the window and drawable sizes, the ids of the fingers now down,
 * and the direction each stick axis holds. SetSizes has to follow the real window, since until it
 * is called both sizes are 1 by 1.
 */
#include "platform/render/window_input.h"

#include <algorithm>
#include <utility>

namespace engine::render {

namespace {

// Keys outside the letter, digit and function-key runs.
constexpr std::pair<SDL_Keycode, KeyCode> kOtherKeys[] = {
    {SDLK_SPACE, KeyCode::Space},         {SDLK_RETURN, KeyCode::Return},
    {SDLK_ESCAPE, KeyCode::Escape},       {SDLK_TAB, KeyCode::Tab},
    {SDLK_BACKSPACE, KeyCode::Backspace}, {SDLK_LEFT, KeyCode::LeftArrow},
    {SDLK_RIGHT, KeyCode::RightArrow},    {SDLK_UP, KeyCode::UpArrow},
    {SDLK_DOWN, KeyCode::DownArrow},      {SDLK_LSHIFT, KeyCode::LeftShift},
    {SDLK_LCTRL, KeyCode::LeftControl},
};

// The d-pad entries produce the same four keys as the left stick in Stick. A button without an
// entry gives no event.
constexpr std::pair<Uint8, KeyCode> kPadButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, KeyCode::GamepadA},
    {SDL_CONTROLLER_BUTTON_B, KeyCode::GamepadB},
    {SDL_CONTROLLER_BUTTON_START, KeyCode::GamepadStart},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, KeyCode::GamepadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, KeyCode::GamepadRight},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, KeyCode::GamepadUp},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, KeyCode::GamepadDown},
};
// The gap between the two thresholds is what stops chatter: a reading of 12000 keeps a held
// direction held but does not start a new one.
constexpr int kStickPress = 16384;    // half way
constexpr int kStickRelease = 10923;  // a third

InputEvent KeyEvent(bool down, KeyCode key) {
    InputEvent out{down ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp};
    out.key = key;
    return out;
}

// Distance within a run of keys. It is only meaningful while the engine's enum keeps that run in
// the same unbroken order as SDL's.
int Offset(KeyCode key, KeyCode first) {
    return static_cast<int>(key) - static_cast<int>(first);
}

}  // namespace

KeyCode ToKeyCode(SDL_Keycode key) {
    // Runs are mapped by offset: SDLK_c is SDLK_a + 2, so it becomes KeyCode::A + 2. Reordering
    // the letters in KeyCode would silently remap the keyboard.
    if (key >= SDLK_a && key <= SDLK_z) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    }
    if (key >= SDLK_0 && key <= SDLK_9) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    }
    if (key >= SDLK_F1 && key <= SDLK_F12) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    }
    for (const auto& [sdl, ours] : kOtherKeys) {
        if (sdl == key) return ours;
    }
    return KeyCode::None;
}

// Uses the same runs and table as ToKeyCode, so a key added to kOtherKeys works in both
// directions.
SDL_Keycode ToSdlKey(KeyCode key) {
    if (key >= KeyCode::A && key <= KeyCode::Z) return SDLK_a + Offset(key, KeyCode::A);
    if (key >= KeyCode::Alpha0 && key <= KeyCode::Alpha9)
        return SDLK_0 + Offset(key, KeyCode::Alpha0);
    if (key >= KeyCode::F1 && key <= KeyCode::F12) return SDLK_F1 + Offset(key, KeyCode::F1);
    for (const auto& [sdl, ours] : kOtherKeys) {
        if (ours == key) return sdl;
    }
    return SDLK_UNKNOWN;
}

void WindowInput::SetSizes(Vector2 windowSize, Vector2 drawableSize) {
    // At least 1 on each side, so a window reporting a size of 0 cannot make FromWindow divide by
    // zero.
    windowSize_ = {std::max(windowSize.x, 1.0f), std::max(windowSize.y, 1.0f)};
    drawableSize_ = {std::max(drawableSize.x, 1.0f), std::max(drawableSize.y, 1.0f)};
}

// With an 800 by 600 window and a 1600 by 1200 drawable, (200, 150) normalises to (0.25, 0.25) and
// ends as (400, 900).
Vector2 WindowInput::FromWindow(float x, float y) const {
    return FromNormalized(x / windowSize_.x, y / windowSize_.y);
}

// SDL measures y down from the top, hence 1 - y. Finger positions are already fractions of the
// window and enter here directly.
Vector2 WindowInput::FromNormalized(float x, float y) const {
    return {x * drawableSize_.x, (1 - y) * drawableSize_.y};
}

// A known finger keeps its id. An unknown one gets an id only when pressing; otherwise the result
// is -1 and the caller drops the event.
int WindowInput::PointerFor(SDL_FingerID finger, bool pressing) {
    auto found = fingers_.find(finger);
    if (found != fingers_.end()) return found->second;
    if (!pressing) return -1;
    // The lowest free id, so a lone finger is always pointer 1.
    int id = 1;
    auto taken = [&](int candidate) {
        for (const auto& entry : fingers_) {
            if (entry.second == candidate) return true;
        }
        return false;
    };
    // With fingers 1 and 2 down, lifting the first frees id 1, and the next touch takes it while
    // the other finger stays 2.
    while (taken(id))
        ++id;
    fingers_[finger] = id;
    return id;
}

std::optional<InputEvent> WindowInput::Translate(const SDL_Event& event) {
    using Type = InputEvent::Type;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Touches arrive as finger events; SDL's mouse copies of them would count twice.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) {
                return std::nullopt;
            }
            const Type type =
                event.type == SDL_MOUSEBUTTONDOWN ? Type::PointerDown : Type::PointerUp;
            return InputEvent{type, 0, FromWindow(event.button.x, event.button.y)};
        }
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            return InputEvent{Type::PointerMove, 0, FromWindow(event.motion.x, event.motion.y)};
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const bool down = event.type == SDL_FINGERDOWN;
            const int pointer = PointerFor(event.tfinger.fingerId, down);
            // A motion or release of a finger whose press was not recorded has no pointer to
            // belong to.
            if (pointer < 0) return std::nullopt;
            const Type type = down                         ? Type::PointerDown
                              : event.type == SDL_FINGERUP ? Type::PointerUp
                                                           : Type::PointerMove;
            // Erased only after its id was read, so the release still carries the id and the next
            // press may reuse it.
            if (type == Type::PointerUp) fingers_.erase(event.tfinger.fingerId);
            return InputEvent{type, pointer, FromNormalized(event.tfinger.x, event.tfinger.y)};
        }
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            // A flipped wheel reports its values negated; multiplying by -1 restores the usual
            // direction.
            const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            return InputEvent{Type::Scroll, 0,
                              Vector2{event.wheel.preciseX, event.wheel.preciseY} * flip};
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // A held key repeats its down event; only the first one passes.
            if (event.key.repeat != 0) return std::nullopt;
            const KeyCode key = ToKeyCode(event.key.keysym.sym);
            if (key == KeyCode::None) return std::nullopt;
            InputEvent out{event.type == SDL_KEYDOWN ? Type::KeyDown : Type::KeyUp};
            out.key = key;
            return out;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            for (const auto& [button, key] : kPadButtons) {
                if (button == event.cbutton.button)
                    return KeyEvent(event.type == SDL_CONTROLLERBUTTONDOWN, key);
            }
            return std::nullopt;
        case SDL_CONTROLLERAXISMOTION:
            return Stick(event.caxis);
        case SDL_DROPFILE: {
            // Without a name there is nothing to report and nothing to free.
            if (event.drop.file == nullptr) return std::nullopt;
            InputEvent out{Type::FileDrop};
            out.path = event.drop.file;
            SDL_free(event.drop.file);  // SDL hands the text over to the receiver
            return out;
        }
        default:
            return std::nullopt;
    }
}

// Each axis is a small state machine, so a diagonal can hold two keys at once. On x, 20000 presses
// GamepadRight, 12000 changes nothing, and 9000 releases it.
std::optional<InputEvent> WindowInput::Stick(const SDL_ControllerAxisEvent& axis) {
    const bool across = axis.axis == SDL_CONTROLLER_AXIS_LEFTX;
    // The right stick and the triggers give no events.
    if (!across && axis.axis != SDL_CONTROLLER_AXIS_LEFTY) return std::nullopt;
    // A reference, so the code below updates the state of whichever axis moved.
    int& pressing = across ? stickX_ : stickY_;
    const KeyCode negative = across ? KeyCode::GamepadLeft : KeyCode::GamepadUp;  // SDL: up is -
    const KeyCode positive = across ? KeyCode::GamepadRight : KeyCode::GamepadDown;
    const int value = axis.value;
    if (pressing != 0) {
        // Let go once back near the middle, or on a swing straight to the other side (the next
        // motion presses that one).
        const bool back = pressing > 0 ? value < kStickRelease : value > -kStickRelease;
        if (!back) return std::nullopt;
        const KeyCode released = pressing > 0 ? positive : negative;
        // One call returns one event, so a swing from 20000 to -20000 only releases here and
        // leaves the axis ready to press the other way.
        pressing = 0;
        return KeyEvent(false, released);
    }
    if (value >= kStickPress) {
        pressing = 1;
        return KeyEvent(true, positive);
    }
    if (value <= -kStickPress) {
        pressing = -1;
        return KeyEvent(true, negative);
    }
    return std::nullopt;
}

}  // namespace engine::render
