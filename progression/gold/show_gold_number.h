#pragma once
// A label that shows "Gold: " and the balance when it starts.

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace engine::ui {
class Text;
}

class ShowGoldNumber : public engine::Component {
  public:
    engine::Ref<engine::ui::Text> goldNumter;
    void Start() override { ShowGoldSume(); }
    void ShowGoldSume();
};
