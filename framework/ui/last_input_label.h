#pragma once
// The settings' line on what the player last played with (mouse or touch, keyboard, gamepad),
// kept up to date while the screen is open: the line changes as soon as another device is used.

#include "platform/engine/component.h"
#include "platform/engine/input.h"
#include "platform/engine/ref.h"
#include "platform/ui/text.h"

#include <string>

class LastInputLabel : public engine::Component {
  public:
    engine::Ref<engine::ui::Text> label;

    static std::string Describe(engine::InputDevice device);
    void Update() override;
};
