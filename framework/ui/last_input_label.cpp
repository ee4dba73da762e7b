/*
 * Reads the engine's last used device on each update and rewrites the label only when the wording
 * differs.
 */
#include "framework/ui/last_input_label.h"

#include "platform/engine/engine.h"

std::string LastInputLabel::Describe(engine::InputDevice device) {
    switch (device) {
        case engine::InputDevice::Keyboard:
            return "Last input: keyboard";
        case engine::InputDevice::Gamepad:
            return "Last input: gamepad";
        case engine::InputDevice::Pointer:
            break;
    }
    // Pointer ends up here, as would a device the switch does not name.
    return "Last input: mouse or touch";
}

void LastInputLabel::Update() {
    if (!label) return;
    std::string text = Describe(engine().input().lastDevice());
    if (label->text != text) label->text = std::move(text);
}
