#include "gameplay/run_state_reset.h"

#include "gameplay/game_state_manager.h"
#include "gameplay/global_infos.h"
#include "gameplay/paint_on_canvas.h"
#include "gameplay/rhytmization_manager.h"

void ResetRunState() {
    Kivomar::Framework::GameStateManager::ResetRunFlags();
    RhytmizationManager::ResetStaticState();
    PaintOnCanvas::splashId = 0;
    // What the run has reached: a run left before its first note reports none of the last one.
    GlobalInfos::progress = 0;
    GlobalInfos::score = 0;
    GlobalInfos::note_midi = 0;
    GlobalInfos::playTime = 0;
    GlobalInfos::playtime_midi = 0;
}

void ResetRunStaticState() {
    ResetRunState();
    Kivomar::Framework::GameStateManager::ResetStaticState();
    GlobalInfos::Reset();
}
