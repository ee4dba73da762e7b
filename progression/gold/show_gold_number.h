#pragma once
// A label that shows "Gold: " and the balance from its start on, after every change of it too
// (a purchase in the shop it stands in).

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace engine::ui {
class Text;
}

class ShowGoldNumber : public engine::Component {
  public:
    engine::Ref<engine::ui::Text> goldNumter;
    void Start() override;
    void ShowGoldSume();
};
