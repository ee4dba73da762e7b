#pragma once
// The picture of the ad network's banner: the game draws its own sponsor strip while the network
// shows a banner at the bottom, and clears it when the banner is hidden.

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace engine::ui {
class Image;
}

class BannerStrip : public engine::Component {
  public:
    engine::Ref<engine::ui::Image> strip;

    void Update() override;
    // A banner at the bottom (the only place the strip is drawn).
    static bool Shown();
};
