#pragma once
// The result screen's line on the run's timing: the median early or late of the batted drops,
// from the game scene that stays loaded beneath. Empty when the run batted none.

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/text.h"

class RunTimingLabel : public engine::Component {
  public:
    engine::Ref<engine::ui::Text> label;

    void Start() override;
};
