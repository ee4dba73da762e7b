/*
 * Binds the scene's gameplay components for injection by looking them up in the scene hierarchy.
 * The choice of call on each line records whether the scene is expected to hold that component at
 * start or may lack it.
 */
#include "gameplay/run/main_installer.h"

#include "gameplay/audio/music_manager.h"
#include "gameplay/canvas/paint_on_canvas.h"
#include "gameplay/canvas/splash_manager.h"
#include "gameplay/drops/paint_drop.h"
#include "gameplay/drops/painting_drops_spawner.h"
#include "gameplay/drops/path_manager.h"
#include "gameplay/drops/rhytmization_manager.h"
#include "gameplay/ending/painting_animation_controler.h"
#include "gameplay/hud/fill_painting_progres.h"
#include "gameplay/hud/progres_bar.h"
#include "gameplay/hud/tut_manager.h"
#include "gameplay/paddle/miss_shot_cather.h"
#include "gameplay/paddle/paddle_controller.h"
#include "gameplay/run/game_state_manager.h"
#include "gameplay/stage/camera_menager.h"

// Supplies only the list of bindings; the base installer owns the rest. A component that can be
// absent when the scene starts belongs with the IfPresent form, as the drops do.
void MainInstaller::InstallBindings() {
    BindFromHierarchyIfPresent<PathManager>();
    BindFromHierarchyIfPresent<PaintingDropsSpawner>();
    BindFromHierarchyIfPresent<MusicManager>();
    BindFromHierarchyIfPresent<PaintOnCanvas>();
    BindFromHierarchy<ProgresBar>();
    BindFromHierarchy<PaddleController>();
    // Drops exist only in flight; none at scene start is the normal case.
    BindFromHierarchyIfPresent<PaintDrop>();
    BindFromHierarchy<MissShotCather>();
    BindFromHierarchy<SplashManager>();
    // Qualified because the controller lives in the framework namespace, unlike the other
    // components bound here.
    BindFromHierarchy<Kivomar::Framework::GameStateManager>();
    BindFromHierarchy<RhytmizationManager>();
    BindFromHierarchy<PaintingAnimationControler>();
    BindFromHierarchy<TutManager>();
    // The painting progress bar belongs to the gallery; a run has none.
    BindFromHierarchyIfPresent<FillPaintingProgres>();
    BindFromHierarchy<CameraMenager>();
}
