#include "gameplay/run_state_reset.h"

#include "gameplay/game_state_manager.h"
#include "gameplay/global_infos.h"
#include "gameplay/paint_on_canvas.h"
#include "gameplay/rhytmization_manager.h"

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
