// The main thread's cost of one analytics event, target 5 us: the game-side reporter's death
// event (eleven text parameters read from the shared context) and an engagement-path event
// through the analytics service, each built and handed to the SDK stand-in's writer thread,
// which appends it to analytics.jsonl in a temporary data directory.

#include "gameplay/run/analitics_manager.h"
#include "gameplay/run/global_infos.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/sdk/analytics.h"
#include "services/analytics/firebase_analytics_service.h"
#include "tests/common/temporary_directory.h"

#include <benchmark/benchmark.h>

namespace {

void GameSideSongFail(benchmark::State& state) {
    engine::TemporaryDirectory folder;
    engine::sdk::Analytics::Open(folder.Path());
    GlobalInfos::songId = "harbor_lights";
    GlobalInfos::songName = "Harbor Lights";
    GlobalInfos::artFileName = "DawnHills";
    for (auto _ : state)
        AnaliticsManager::LogEvent(AnaliticsManager::EventId::Song_Fail);
    engine::sdk::Analytics::Close();
}
BENCHMARK(GameSideSongFail);

void EngagementPathSongResult(benchmark::State& state) {
    engine::TemporaryDirectory folder;
    engine::sdk::Analytics::Open(folder.Path());
    const Kivomar::HarborSDK::AnalyticsParams params = {
        {"song_id", std::string("harbor_lights")},
        {"song_name", std::string("Harbor Lights")},
        {"type_song", std::string("SongList")},
        {"level", std::string("3")},
        {"unlock", std::string("Default")},
        {"progress", std::int32_t{100}},
        {"score", std::int32_t{4200}},
        {"playtime", std::int32_t{180}},
        {"note_midi", std::int32_t{0}},
        {"playtime_midi", std::int32_t{0}},
        {"currency", std::int32_t{1}},
        {"type_currency", std::string("SoftCurrency1")}};
    engine::Engine engine;
    auto& service = engine.CreateGameObject("FirebaseAnalyticsService")
                        .AddComponent<Kivomar::HarborSDK::FirebaseAnalyticsService>();
    service.SetEnable(true);
    for (auto _ : state)
        service.LogEvent("song_result", params);
    engine::sdk::Analytics::Close();
}
BENCHMARK(EngagementPathSongResult);

}  // namespace

BENCHMARK_MAIN();
