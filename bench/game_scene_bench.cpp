// The game scene built again in a process that has built it before, as the screen flow does for
// every run: the packaged content as a run finds it, the scene loaded over the last one, and
// (in the second case) the run's painting picked, which decodes its pixels when it has none.

#include "app/run/run_driver.h"
#include "app/run/song_run_setup.h"
#include "framework/catalogue/catalogue_song.h"
#include "gameplay/paint_on_canvas.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/scoped_test_preferences.h"
#include "scenes/game_content.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace {

namespace fs = std::filesystem;

// One visit of the game scene; false (with the error set) when the content cannot be used.
bool Visit(benchmark::State& state, engine::Engine& engine, RecordingAnalytics& analytics,
           bool pickPainting) {
    const fs::path assets = FindAssetsDirectory();
    auto catalogue = ReadCatalogue(assets / "data" / "catalogue.json");
    auto content = LoadGameSceneContent(assets);
    if (!catalogue || !content) {
        state.SkipWithError("the packaged content cannot be read");
        return false;
    }
    auto scene =
        LoadGameScene(engine, std::make_shared<GameSceneContent>(std::move(content).value()),
                      &analytics, std::nullopt, 1);
    if (!scene) {
        state.SkipWithError("the game scene did not load");
        return false;
    }
    if (pickPainting) benchmark::DoNotOptimize(scene.value().canvas->GetNextPaintingTexture());
    return true;
}

void SecondBuild(benchmark::State& state, bool pickPainting) {
    engine::LogCapture quiet;
    engine::ScopedTestPreferences preferences;
    engine::Engine engine;
    RecordingAnalytics analytics;
    if (!Visit(state, engine, analytics, pickPainting)) return;  // the first build
    for (auto _ : state) {
        if (!Visit(state, engine, analytics, pickPainting)) return;
    }
}

void BM_GameSceneSecondBuild(benchmark::State& state) {
    SecondBuild(state, false);
}
BENCHMARK(BM_GameSceneSecondBuild)->Unit(benchmark::kMillisecond);

void BM_GameSceneSecondBuildWithPainting(benchmark::State& state) {
    SecondBuild(state, true);
}
BENCHMARK(BM_GameSceneSecondBuildWithPainting)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
