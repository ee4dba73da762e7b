#pragma once
// The result screen's restart control.

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

class ResultScreenController;

class ResetGameButton : public engine::Component {
  public:
    engine::Ref<ResultScreenController> resultScreenController;  // scene reference

    void OnClick();
};
