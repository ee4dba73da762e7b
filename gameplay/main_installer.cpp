/*
 * Binds the scene's gameplay components from its object hierarchy, using one form of binding for
 * parts the scene may lack and another for the parts a run counts on.
 */
#include "gameplay/main_installer.h"

#include "gameplay/camera_menager.h"
#include "gameplay/fill_painting_progres.h"
#include "gameplay/game_state_manager.h"
#include "gameplay/miss_shot_cather.h"
#include "gameplay/music_manager.h"
#include "gameplay/paddle_controller.h"
#include "gameplay/paint_drop.h"
#include "gameplay/paint_on_canvas.h"
#include "gameplay/painting_animation_controler.h"
#include "gameplay/painting_drops_spawner.h"
#include "gameplay/path_manager.h"
#include "gameplay/progres_bar.h"
#include "gameplay/rhytmization_manager.h"
#include "gameplay/splash_manager.h"
#include "gameplay/tut_manager.h"

void MainInstaller::InstallBindings() {
    // A component moved between the two forms changes what the scene has to contain, so the choice
    // must match the scenes that use this installer.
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
    // The run controller lives in the framework namespace, unlike the other components bound here,
    // hence the full name.
    BindFromHierarchy<Kivomar::Framework::GameStateManager>();
    BindFromHierarchy<RhytmizationManager>();
    BindFromHierarchy<PaintingAnimationControler>();
    BindFromHierarchy<TutManager>();
    // The painting progress bar belongs to the gallery; a run has none.
    BindFromHierarchyIfPresent<FillPaintingProgres>();
    BindFromHierarchy<CameraMenager>();
}
