/*
 * Forwards each call to its matching event and keeps no state itself.
 */
#include "framework/ui/setting_controller.h"

void SettingController::Reset() {
    OnResetClick.Invoke();
}

void SettingController::Back() {
    OnBackClick.Invoke();
}

void SettingController::Calibrate() {
    OnCalibrateClick.Invoke();
}
