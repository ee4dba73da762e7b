#pragma once
// Shows or hides the table (a debug aid; key T does the same).

#include "platform/engine/component.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"

class ShowTableButton : public engine::Component {
  public:
    engine::Ref<engine::GameObject> table;

    void Update() override {
        if (engine().input().GetKeyDown(engine::KeyCode::T)) ShowHideTable();
    }
    void ShowHideTable() {
        if (table) table->SetActive(!table->activeSelf());
    }
};
