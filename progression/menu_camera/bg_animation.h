#pragma once
// A backdrop that fades in each time it is enabled: its image goes clear at once, then to 0.7
// over 0.4 s of real time (the game may be frozen under it), and then what it reveals appears.

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/ui/image.h"

class BGAnimation : public engine::Component {
  public:
    static constexpr float kAlpha = 0.7f;
    static constexpr float kSeconds = 0.4f;

    engine::Ref<engine::ui::Image> image;
    engine::Ref<engine::GameObject> rest;

    void OnEnable() override;
    void Next();
};
