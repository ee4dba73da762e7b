#pragma once
// Recolours a menu panel from the remote value "menu_color". A text that is not an HTML colour
// keeps the panel's own colour (one warning; none for the empty default).

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/ref.h"

namespace engine::ui {
class Image;
}

class ChangeColorFromRemoteConfig : public engine::Component {
  public:
    static constexpr float kTweenSeconds = 1.0f;

    engine::Ref<engine::ui::Image> matchPanel;
    engine::Color color;

    void ChangeColor();
};
