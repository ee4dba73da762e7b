#pragma once
// A progress bar of the 3D gallery: its first child is the fill, scaled along x from the bar's
// left end by the fill amount (0..1; more is shown full). The fill is a unit wide in the bar's
// local space.

#include "platform/engine/component.h"

class WorldFillBar : public engine::Component {
  public:
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float value);

  private:
    float fillAmount_ = 0;
};
