#include "gameplay/run/run_state_reset.h"

#include "gameplay/canvas/paint_on_canvas.h"
#include "gameplay/drops/rhytmization_manager.h"
#include "gameplay/run/game_state_manager.h"
#include "gameplay/run/global_infos.h"

void ResetRunState() {
    Kivomar::Framework::GameStateManager::ResetRunFlags();
    RhytmizationManager::ResetStaticState();
    PaintOnCanvas::splashId = 0;
    // The completion is read from the last note reached: the last run's must not count for
    // this one before it reaches its own.
    GlobalInfos::note_midi = 0;
}

void ResetRunStaticState() {
    ResetRunState();
    Kivomar::Framework::GameStateManager::ResetStaticState();
    GlobalInfos::Reset();
}
