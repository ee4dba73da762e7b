#pragma once
// Brings up the game scene, prepares one song run in it and seats the bot: everything a run
// needs before its clock loop, shared by the headless runner and the window shell.

#include "app/run/autoplay_bot.h"
#include "framework/catalogue/catalogue_song.h"
#include "framework/catalogue/content_library.h"
#include "platform/engine/ref.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class Engine;
}
namespace Kivomar::Framework {
class GameStateManager;
}
class RunStats;
class ProgresBar;
class PaintOnCanvas;
class MusicManager;
class RunAnalytics;

// The loaded game scene's pieces a run driver reads; empty once the scene is unloaded.
struct GameSceneHandles {
    engine::Ref<Kivomar::Framework::GameStateManager> controller;
    engine::Ref<ProgresBar> progress;
    engine::Ref<PaintOnCanvas> canvas;
    engine::Ref<MusicManager> music;
    engine::Ref<RunStats> stats;
    engine::Ref<AutoplayBot> bot;  // empty when nobody autoplays
};

// Registers the game scene with `library` (the first time), loads it, steps the engine until it
// is up, and attaches the run statistics (and a bot when `bot` is given). `analytics` receives
// the run's events.
engine::Result<GameSceneHandles> LoadGameScene(engine::Engine& engine,
                                               std::shared_ptr<ContentLibrary> library,
                                               RunAnalytics* analytics,
                                               std::optional<AutoplayMode> bot, std::uint64_t seed);

// Decodes the catalogue song's audio from the library's folder, gives the song's data asset its
// tracks (the library's stored ones, else an analysis of the audio; the lanes come from its
// chroma track) and calls ReInitializeGame.
engine::Result<bool> PrepareCatalogueSong(const GameSceneHandles& scene, const CatalogueSong& song,
                                          ContentLibrary& library);

// The assets folder: TIDEMARK_ASSETS_DIR, else share/tidemark/assets next to the binary's
// prefix, else the source tree's assets/.
std::filesystem::path FindAssetsDirectory();
