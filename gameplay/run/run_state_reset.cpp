#include "gameplay/run/run_state_reset.h"

#include "gameplay/canvas/paint_on_canvas.h"
#include "gameplay/drops/rhytmization_manager.h"
#include "gameplay/run/game_state_manager.h"
#include "gameplay/run/global_infos.h"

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
