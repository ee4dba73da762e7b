// The game scene built again in a process that has built it before, as the screen flow does for
// every run: the scene loaded over the last one from the process's content library, and (in the
// second case) the run's painting picked, which decodes its pixels when it has none yet.

#include "app/game/assets_directory.h"
#include "core/catalogue/content_library.h"
#include "gameplay/canvas/paint_on_canvas.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "tests/common/game_scene_run.h"
#include "tests/common/run_referee.h"
#include "tests/common/scoped_test_preferences.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// One visit of the game scene; false (with the error set) when it does not load.
bool Visit(benchmark::State& state, engine::Engine& engine,
           const std::shared_ptr<ContentLibrary>& library, RecordingAnalytics& analytics,
           bool pickPainting) {
    auto scene = LoadGameScene(engine, library, &analytics, std::nullopt, 1);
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
    auto library = LoadContentLibrary(FindAssetsDirectory());
    if (!library) {
        state.SkipWithError(library.error().c_str());
        return;
    }
    engine::Engine engine;
    RecordingAnalytics analytics;
    if (!Visit(state, engine, library.value(), analytics, pickPainting)) return;  // the first
    for (auto _ : state) {
        if (!Visit(state, engine, library.value(), analytics, pickPainting)) return;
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
