/*
 * Assembles a playable run as a graph of scene objects that point at one another. A local Wiring
 * record collects the components as the managers, the world and the screens are built, and a
 * single pass then links them, so parts that refer to each other need no particular creation order
 * among themselves. Registration reads the studio's look once and stores a builder that repeats
 * the assembly for each load, sharing the same library and look.
 */
#include "scenes/game/game_scene.h"

#include "gameplay/audio/music_manager.h"
#include "gameplay/canvas/paint_on_canvas.h"
#include "gameplay/canvas/splash_manager.h"
#include "gameplay/drops/content_reader.h"
#include "gameplay/drops/painting_drops_spawner.h"
#include "gameplay/drops/rhytmization_manager.h"
#include "gameplay/hud/progres_bar.h"
#include "gameplay/hud/tut_manager.h"
#include "gameplay/paddle/miss_shot_cather.h"
#include "gameplay/paddle/paddle_controller.h"
#include "gameplay/run/game_flow_manager.h"
#include "gameplay/run/game_state_manager.h"
#include "gameplay/run/kivo_game_framework_listener.h"
#include "gameplay/run/main_installer.h"
#include "gameplay/run/run_tally.h"
#include "gameplay/run/run_timing.h"
#include "platform/engine/scene_manager.h"
#include "platform/ui/canvas_group.h"
#include "scenes/game/game_scene_parts.h"

#include <cassert>
#include <utility>

namespace {

using Kivomar::Framework::GameStateManager;

// Fills the manager entries of the wiring, which later steps rely on: BuildTouchHint, for one,
// writes its canvas straight into wiring.tutManager.
void BuildManagers(engine::Scene& scene, const GameSceneContent& content,
                   game_scene::Wiring& wiring) {
    engine::GameObject& managers = scene.CreateGameObject("GameStateManager");
    wiring.gameStateManager = &managers.AddComponent<GameStateManager>();
    wiring.rhytmizationManager = &managers.AddComponent<RhytmizationManager>();
    wiring.musicManager = &managers.AddComponent<MusicManager>();
    wiring.contentReader = &managers.AddComponent<ContentReader>();
    wiring.contentReader->streamingAssetsPath = content.streamingAssetsPath;
    wiring.musicManager->songDatas = content.songs;
    // front() needs a non-empty list, which BuildGameScene asserts before it calls this.
    wiring.musicManager->songsData = content.songs.front();
    wiring.tutManager = &scene.CreateGameObject("TutManager").AddComponent<TutManager>();
    scene.CreateGameObject("GameFlowManager").AddComponent<GameFlowManager>().musicManager =
        wiring.musicManager;
}

// Runs only once the world and the screens have filled their entries: it dereferences the progress
// bar, canvas, paddle, path manager and miss catcher without a null check. A new link between two
// parts of the run belongs here rather than in either part's builder.
void Wire(game_scene::Wiring& w) {
    GameStateManager& gsm = *w.gameStateManager;
    gsm.musicManager = w.musicManager;
    gsm.paintingDropsSpawner = w.spawner;
    gsm.rhytmizationManager = w.rhytmizationManager;
    gsm.paintCanvasManager = w.paintOnCanvas;
    gsm.progres = w.progresBar;
    gsm.progresBar = w.progresBar->gameObject();
    gsm.loadingCanvas = w.loadingCanvas;
    gsm.homeButton = w.homeButton;
    gsm.tutManager = w.tutManager;
    gsm.animCanvasGroup = w.celebration;
    gsm.celebrationTitle = w.celebrationTitle;
    gsm.endingLine = w.endingLine;

    RhytmizationManager& driver = *w.rhytmizationManager;
    driver.paintingDropsSpawner = w.spawner;
    driver.paintOnCanvas = w.paintOnCanvas;
    driver.musicManager = w.musicManager;
    driver.gameStateManager = gsm;

    MusicManager& music = *w.musicManager;
    music.rhytmizationManager = driver;
    music.paintOnCanvas = w.paintOnCanvas;
    music.paintingDropsSpawner = w.spawner;
    music.gameStateManager = gsm;
    music.contentReader = w.contentReader;
    // Takes whatever image the canvas holds at this moment, so imageSource has to be set while the
    // world and screens are built.
    music.paintingImage = w.paintOnCanvas->imageSource;

    w.tutManager->gameStateManager = gsm;
    w.tutManager->rhytmizationManager = driver;
    w.tutManager->musicManager = music;
    w.missShotCather->restart = w.splashManager;
    w.progresBar->musicManager = music;
    w.paddle->gameStateManager = gsm;
    // Both watchers sit on the game state manager's object and take references to the driver and
    // the path manager, so those must exist by now.
    gsm.gameObject().AddComponent<RunTiming>().Watch(driver, *w.pathManager);
    gsm.gameObject().AddComponent<RunTally>().Watch(driver, *w.pathManager, *w.missShotCather);
}

// The play state finds the run through the object named "Game".
void BuildGameListener(engine::Scene& scene, const game_scene::Wiring& w,
                       std::shared_ptr<ContentLibrary> library) {
    auto& listener = scene.CreateGameObject("Game")
                         .AddComponent<Kivomar::Framework::KivoGameFrameworkListener>();
    listener.gameStateManager = w.gameStateManager;
    listener.musicManager = w.musicManager;
    listener.progres = w.progresBar;
    // `library` is this function's own copy of the shared pointer, so moving from it leaves the
    // registration's pointer intact for the next build.
    listener.library = std::move(library);
}

}  // namespace

void BuildGameScene(engine::Scene& scene, const std::shared_ptr<ContentLibrary>& library,
                    const StudioLook& look, const GameSceneSettings& settings) {
    // Holds references into the library and the look, and is itself gone when this function
    // returns: components may keep what the library owns, but not a reference to `content`.
    const GameSceneContent content(*library, look, settings.cameraFollowPaddle);
    assert(!content.songs.empty() && "the game scene needs at least one song asset");
    assert(content.paintingWidth > 0 && "the game scene needs the paintings' size");
    // The installer comes first, so its bindings exist before any other component wakes.
    scene.CreateGameObject("MainInstaller").AddComponent<MainInstaller>();
    // Starts without any parts; each build step below adds its own. Wire must follow BuildWorld
    // and BuildScreens, and the listener also needs the progress bar in place.
    game_scene::Wiring wiring;
    BuildManagers(scene, content, wiring);
    game_scene::BuildWorld(scene, content, wiring);
    game_scene::BuildScreens(scene, content, wiring);
    Wire(wiring);
    game_scene::AddMusicEffects(scene, wiring);
    BuildGameListener(scene, wiring, library);
}

// The builder outlives this call, so it captures shared pointers to the library and the look and
// owns its settings.
void RegisterGameScene(engine::SceneManager& scenes, std::shared_ptr<ContentLibrary> library,
                       GameSceneSettings settings) {
    // A library made in memory has no folder to read a look from: plain colours and silence.
    auto look = std::make_shared<const StudioLook>(
        library->folder.empty() ? StudioLook{} : LoadStudioLook(library->folder));
    // The look has to be loaded before this statement, because the capture moves `library` away
    // and leaves the parameter null.
    scenes.Register(kGameSceneName, kGameSceneBuildIndex,
                    [library = std::move(library), look, settings = std::move(settings)](
                        engine::Scene& scene) { BuildGameScene(scene, library, *look, settings); });
}
