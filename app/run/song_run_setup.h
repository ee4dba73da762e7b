#pragma once
// Brings up the game scene, prepares one song run in it and seats the bot: everything a run
// needs before its clock loop, shared by the headless runner and the window shell.

#include "app/run/autoplay_bot.h"
#include "framework/catalogue/catalogue_song.h"
#include "scenes/game_content.h"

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

// The loaded game scene's pieces a run driver reads.
struct GameSceneHandles {
    Kivomar::Framework::GameStateManager* controller = nullptr;
    ProgresBar* progress = nullptr;
    PaintOnCanvas* canvas = nullptr;
    MusicManager* music = nullptr;
    RunStats* stats = nullptr;
    AutoplayBot* bot = nullptr;  // null when nobody autoplays
};

// Registers and loads the game scene, steps the engine until it is up, and attaches the run
// statistics (and a bot when `bot` is given). `analytics` receives the run's events.
engine::Result<GameSceneHandles> LoadGameScene(engine::Engine& engine,
                                               std::shared_ptr<const GameSceneContent> content,
                                               RunAnalytics* analytics,
                                               std::optional<AutoplayMode> bot, std::uint64_t seed);

// Decodes the catalogue song's audio, analyses it into the song's data asset (the lanes come
// from its chroma track) and calls ReInitializeGame.
engine::Result<bool> PrepareCatalogueSong(const GameSceneHandles& scene, const CatalogueSong& song,
                                          const std::filesystem::path& assetsDir);

// The assets folder: TIDEMARK_ASSETS_DIR, else share/tidemark/assets next to the binary's
// prefix, else the source tree's assets/.
std::filesystem::path FindAssetsDirectory();
