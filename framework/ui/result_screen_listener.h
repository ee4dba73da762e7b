#pragma once
// Shows the loading overlay when the result screen's home control is pressed, while the menu
// loads.

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"

class ResultScreenController;

class ResultScreenListener : public engine::Component {
  public:
    // Scene references.
    engine::Ref<ResultScreenController> resultScreenController;
    engine::Ref<engine::GameObject> loadingCanvas;  // its parent object is what is shown

    void Start() override;
};
