#include "tests/common/game_scene_run.h"

#include "app/run/run_stats.h"
#include "core/catalogue/song_preparation.h"
#include "gameplay/audio/music_manager.h"
#include "gameplay/canvas/paint_on_canvas.h"
#include "gameplay/drops/content_reader.h"
#include "gameplay/drops/path_manager.h"
#include "gameplay/drops/rhytmization_manager.h"
#include "gameplay/hud/progres_bar.h"
#include "gameplay/paddle/miss_shot_cather.h"
#include "gameplay/run/game_state_manager.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "scenes/game/game_scene.h"

#include <chrono>
#include <optional>
#include <thread>
#include <utility>

using Kivomar::Framework::GameStateManager;

namespace {

constexpr int kFramesToLoad = 10;
constexpr auto kTimelineWait = std::chrono::seconds(10);

engine::Error Fail(const std::string& message) {
    engine::LogError(message);
    return engine::Error{message};
}

// The note file is read on the worker thread. Its completion is taken in while the virtual
// clock stands still, then one frame lets the loading routine install the notes: a run's
// frames are the same however fast the disk answers, so runs repeat exactly.
engine::Result<bool> WaitForTimeline(engine::Engine& engine,
                                     const Kivomar::Framework::SongData& song) {
    const auto giveUp = std::chrono::steady_clock::now() + kTimelineWait;
    const auto* reader = engine.FindObjectOfType<ContentReader>(true);
    while (!RhytmizationManager::kivoRhythmInitialized) {
        // The reader has logged why; a bad note file is known as soon as it is read.
        if (reader && !reader->loadError.empty()) return engine::Error{reader->loadError};
        if (std::chrono::steady_clock::now() > giveUp) {
            return Fail("song \"" + song.Name() + "\": its note file gave no notes");
        }
        if (engine.mainThread().Drain() > 0) {
            engine.Step();
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    return true;
}

}  // namespace

engine::Result<GameSceneHandles> LoadGameScene(engine::Engine& engine,
                                               std::shared_ptr<ContentLibrary> library,
                                               RunAnalytics* analytics,
                                               std::optional<AutoplayMode> bot,
                                               std::uint64_t seed) {
    if (!engine.scenes().IsRegistered(kGameSceneName))
        RegisterGameScene(engine.scenes(), std::move(library));
    auto loading = engine.scenes().LoadSceneAsync(kGameSceneName);
    for (int i = 0; i < kFramesToLoad && !loading->isDone(); ++i)
        engine.Step();
    if (!loading->isDone()) return Fail("the game scene did not load");
    GameSceneHandles scene;
    scene.controller = engine.FindObjectOfType<GameStateManager>(true);
    scene.progress = engine.FindObjectOfType<ProgresBar>(true);
    scene.canvas = engine.FindObjectOfType<PaintOnCanvas>(true);
    scene.music = engine.FindObjectOfType<MusicManager>(true);
    auto* driver = engine.FindObjectOfType<RhytmizationManager>(true);
    auto* paths = engine.FindObjectOfType<PathManager>(true);
    auto* catcher = engine.FindObjectOfType<MissShotCather>(true);
    if (!scene.controller || !scene.progress || !scene.canvas || !scene.music || !driver ||
        !paths || !catcher) {
        return Fail("the game scene lacks a part of the run");
    }
    scene.controller->analytics = analytics;
    engine::GameObject& observer = engine.CreateGameObject("RunObserver");
    scene.stats = &observer.AddComponent<RunStats>();
    scene.stats->Watch(*driver, *paths, *catcher, *scene.music);
    if (bot) scene.bot = SeatAutoplayBot(observer, *scene.controller, *bot, seed);
    return scene;
}

engine::Result<bool> PrepareRun(const GameSceneHandles& scene,
                                const Kivomar::Framework::SongData& song, ContentLibrary& library) {
    engine::Engine& engine = scene.controller->engine();
    auto decoded = std::make_shared<std::optional<engine::Result<bool>>>();
    auto prepared = PrepareSong(library, song);
    if (!prepared) return engine::Error{prepared.error()};
    scene.controller->ReInitializeGame(song);
    DecodeSongAudio(engine, library, song, prepared.value(),
                    [decoded](const engine::Result<bool>& d) { *decoded = d; });
    // The audio is decoded before the clock moves on; the frame takes the decode in, and the
    // note file's read if that is done too.
    engine.WaitForWorker();
    engine.Step();
    if (*decoded && !**decoded) return engine::Error{(*decoded)->error()};
    scene.music->SongAudioReady();
    return WaitForTimeline(engine, song);
}
