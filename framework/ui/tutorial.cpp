/*
 * Passes the control's press to OnNext's listeners and keeps no step itself.
 */
#include "framework/ui/tutorial.h"

void Tutorial::NextStep() {
    OnNext.Invoke();
}

void Tutorial::Setup(std::int32_t tutorialStep) {
    (void)tutorialStep;
}
