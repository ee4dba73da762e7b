/*
 * Forwards the press to the result screen's Restart, if one is set.
 */
#include "framework/ui/reset_game_button.h"

#include "framework/ui/result_screen_controller.h"

void ResetGameButton::OnClick() {
    if (resultScreenController) resultScreenController->Restart();
}
