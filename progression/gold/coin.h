#pragma once
// The flying coin of an earning object's payment, and the scene-wide holder of coin visuals.

#include "core/registry/singleton.h"
#include "platform/engine/ref.h"

#include <string>

namespace engine::ui {
class Text;
}

class Coin : public engine::Component {
  public:
    engine::Ref<engine::ui::Text> coinTextValue;
    // Shows "+ " and `value`.
    void UpdateCoinText(const std::string& value);
};

class CoinBackground : public Singleton<CoinBackground> {};
