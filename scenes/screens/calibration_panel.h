#pragma once
// The timing calibration over the settings card: a flashing target to tap with the metronome's
// clicks, the count of taps, then the proposed audio offset, kept only when the player says so.

#include "platform/engine/game_object.h"
#include "scenes/screens/screen_look.h"

#include <functional>

namespace calibration_panel {

// Adds the panel (inactive) to `screen`; `kept` gets the audio offset the player kept (ms).
// Returns the panel: activating it starts the clicks.
engine::GameObject& AddCalibrationPanel(engine::GameObject& screen,
                                        const screen_look::ScreenLook& look,
                                        const std::function<void(int)>& kept);

}  // namespace calibration_panel
