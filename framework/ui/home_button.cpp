/*
 * Raises one static event shared by all buttons of this class.
 */
#include "framework/ui/home_button.h"

void HomeButton::GoBackHome() {
    GoBackHomeRequested.Invoke();
}
