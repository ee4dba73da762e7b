#pragma once
// The popup that tells how much gold was gathered while the game was away.

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <cstdint>

namespace engine::ui {
class Text;
}

class CoinsPopup : public engine::Component {
  public:
    engine::Ref<engine::ui::Text> coinsText;
    void UpdateCoinsValue(std::int32_t value);
};
