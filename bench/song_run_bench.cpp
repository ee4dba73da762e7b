// A whole headless run of a long song with the perfect bot: how many times faster than real
// time the simulation runs on one core, the peak memory of the process, and the bot's sync.
// The song is the player's own: decoded and analysed first (not timed), then played as an
// own-song run, its onsets being the notes. Targets: 500x real time, 150 MB peak.
//
//   song_run_bench [AUDIO_FILE]    (default $TIDEMARK_BENCH_SONG or the build's 3-minute mp3)

#include "app/game/assets_directory.h"
#include "app/run/run_stats.h"
#include "core/catalogue/content_library.h"
#include "gameplay/run/game_state_manager.h"
#include "gameplay/run/global_infos.h"
#include "platform/analysis/analyzer.h"
#include "platform/audio/decoder.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "tests/common/run_referee.h"
#include "tests/common/scoped_test_preferences.h"

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

}  // namespace

int main(int argc, char** argv) {
    const char* fromEnvironment = std::getenv("TIDEMARK_BENCH_SONG");
    const std::string file = argc > 1                     ? argv[1]
                             : fromEnvironment != nullptr ? fromEnvironment
                                                          : TIDEMARK_BENCH_SONG_FILE;
    engine::LogCapture quiet;
    engine::ScopedTestPreferences preferences;
    auto library = LoadContentLibrary(FindAssetsDirectory());
    auto decoded = engine::audio::DecodeFile(file);
    if (!library || !decoded) {
        std::fprintf(stderr, "song_run_bench: %s\n",
                     !library ? library.error().c_str() : decoded.error().c_str());
        return 1;
    }
    auto clip = std::make_shared<const engine::audio::AudioClip>(std::move(decoded).value());
    auto tracks = engine::analysis::AnalyzeClip(*clip);
    GlobalInfos::playerSongClip = clip;
    GlobalInfos::playerSongRhythmData =
        std::make_shared<const engine::analysis::AnalysisTracks>(std::move(*tracks));
    clip.reset();

    engine::Engine engine;
    engine::Random::InitState(1);
    RecordingAnalytics analytics;
    auto scene = LoadGameScene(engine, library.value(), &analytics, AutoplayMode{}, 1);
    if (!scene) return 1;
    scene.value().controller->PlayingOwnSong();
    const double songSeconds = GlobalInfos::playerSongClip->Length();
    const double virtualStart = engine.time().unscaledTime;
    const auto start = std::chrono::steady_clock::now();
    const RunOutcome outcome =
        DriveRun(engine, scene.value(), {.endingSeconds = 0, .maxSeconds = songSeconds + 60});
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double simulated = engine.time().unscaledTime - virtualStart;
    const RunStats& stats = *scene.value().stats;
    const RunStats::Spread sync = RunStats::SpreadOf(stats.syncErrors);
    std::printf("song %.1f s, %d notes, %d hits, %d misses, ended %s\n", songSeconds, stats.spawned,
                stats.hits, stats.misses, outcome.ended ? "yes" : "no");
    std::printf("simulated %.1f s in %.3f s wall: %.0fx real time\n", simulated, wall,
                simulated / wall);
    std::printf("sync median %.1f ms, p95 %.1f ms, max %.1f ms\n", sync.median * 1000,
                sync.p95 * 1000, sync.max * 1000);
    std::printf("peak RSS %.1f MB\n", PeakMegabytes());
    return outcome.ended ? 0 : 1;
}
