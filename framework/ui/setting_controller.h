#pragma once
// The settings screen's controls; the settings state decides what they do.

#include "platform/engine/component.h"
#include "platform/engine/event.h"

class SettingController : public engine::Component {
  public:
    engine::Event<> OnResetClick;
    engine::Event<> OnBackClick;
    engine::Event<> OnCalibrateClick;

    void Reset();      // the reset control
    void Back();       // the back control
    void Calibrate();  // the timing calibration control
};
