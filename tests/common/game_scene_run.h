#pragma once
// For tests and benchmarks of one song run without the screen flow: brings up the game scene,
// prepares a run in it and seats the bot, as the play state and a flow's play step would.

#include "app/run/autoplay_bot.h"
#include "core/catalogue/content_library.h"
#include "core/catalogue/song_data.h"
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

// Prepares the catalogue song's data asset in the library (as the game's IGame does), calls
// ReInitializeGame, and waits, with the virtual clock standing still, until its notes are
// installed or its note file failed.
engine::Result<bool> PrepareRun(const GameSceneHandles& scene,
                                const Kivomar::Framework::SongData& song, ContentLibrary& library);
