#include "app/run/headless_run.h"

#include "app/run/run_stats.h"
#include "gameplay/game_state_manager.h"
#include "gameplay/global_infos.h"
#include "gameplay/music_manager.h"
#include "gameplay/paint_on_canvas.h"
#include "gameplay/progres_bar.h"
#include "gameplay/rhytmization_manager.h"
#include "platform/engine/data_directory.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/preferences.h"
#include "platform/engine/random.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <fstream>

namespace fs = std::filesystem;

namespace {

using Json = nlohmann::ordered_json;

Json PreferencesJson() {
    Json prefs = Json::object();
    for (const auto& [key, value] : engine::Preferences::WrittenKeys()) {
        std::visit([&prefs, &key](const auto& held) { prefs[key] = held; }, value);
    }
    return prefs;
}

Json Report(const CatalogueSong& song, const GameSceneHandles& scene, const RunOutcome& outcome,
            const RecordingAnalytics& analytics, double wallSeconds) {
    const RunStats& stats = *scene.stats;
    const RunStats::Spread sync = RunStats::SpreadOf(stats.syncErrors);
    Json report;
    report["song"] = song.Name;
    report["notes"] = RhytmizationManager::currentKivoBinTimestamps.size();
    report["spawned"] = stats.spawned;
    report["hits"] = stats.hits;
    report["misses"] = stats.misses;
    report["deaths"] = outcome.deaths;
    report["continues"] = outcome.continues;
    report["completion"] = scene.progress->GetSongComplitionPercentage();
    report["stars"] = scene.progress->GetStarsComplitionInfo();
    report["score"] = GlobalInfos::score;
    report["splashes"] = PaintOnCanvas::GetSplashId();
    report["paintingUncovered"] = scene.canvas->rawImage && !scene.canvas->rawImage->enabled();
    report["painting"] = GlobalInfos::artFileName;
    report["audioSeconds"] = stats.audioSeconds;
    report["wallSeconds"] = wallSeconds;
    report["sync"] = {
        {"medianMs", sync.median * 1000}, {"p95Ms", sync.p95 * 1000}, {"maxMs", sync.max * 1000}};
    report["prefs"] = PreferencesJson();
    report["events"] = analytics.events;
    return report;
}

bool WriteReport(const Json& report, const HeadlessRunOptions& options, std::ostream& out) {
    if (!options.report) {
        out << report.dump(2) << '\n';
        return true;
    }
    std::ofstream file(*options.report);
    file << report.dump(2) << '\n';
    if (!file) {
        engine::LogError(options.report->string() + ": cannot write the report");
        return false;
    }
    return true;
}

// Everything that needs the open preference store.
int PlaySong(const HeadlessRunOptions& options, const AutoplayMode& mode, std::ostream& out) {
    const fs::path assets = options.assetsDir ? *options.assetsDir : FindAssetsDirectory();
    auto catalogue = ReadCatalogue(assets / "data" / "catalogue.json");
    if (!catalogue) return 1;
    const CatalogueSong* song = FindCatalogueSong(catalogue.value(), options.song);
    if (options.song.empty()) {
        // The first song that has audio of its own (the own-songs entry has none).
        for (const CatalogueSong& entry : catalogue.value()) {
            if (!entry.SongLink.empty()) {
                song = &entry;
                break;
            }
        }
    }
    if (song == nullptr) {
        engine::LogError((assets / "data" / "catalogue.json").string() + ": no song named \"" +
                         options.song + "\"");
        return 1;
    }
    auto content = LoadGameSceneContent(assets);
    if (!content) return 1;

    const auto wallStart = std::chrono::steady_clock::now();
    engine::Engine engine;
    engine.virtualFrameDelta = 1.0 / options.framesPerSecond;
    engine::Random::InitState(options.seed);
    RecordingAnalytics analytics;
    auto scene =
        LoadGameScene(engine, std::make_shared<GameSceneContent>(std::move(content).value()),
                      &analytics, mode, options.seed);
    if (!scene) return 1;
    if (!PrepareCatalogueSong(scene.value(), *song, assets)) return 1;
    const double songLength = scene.value().music->GetSongLength();
    const double limit = options.seconds ? *options.seconds : 3 * songLength + 120;
    FrameLengths frames = options.frameMs ? FrameLengths(*options.frameMs, options.seed)
                                          : FrameLengths(engine.virtualFrameDelta);
    const RunOutcome outcome =
        DriveRun(engine, scene.value(),
                 {.decision = options.decision, .maxSeconds = limit, .frameLength = [&frames] {
                      return frames.Next();
                  }});
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    if (!WriteReport(Report(*song, scene.value(), outcome, analytics, wall), options, out))
        return 1;
    // A run cut short by --seconds stopped as asked.
    return outcome.ended || options.seconds ? 0 : 1;
}

}  // namespace

int RunHeadlessSong(const HeadlessRunOptions& options, std::ostream& out) {
    auto mode = AutoplayMode::Parse(options.autoplay);
    if (!mode) {
        engine::LogError(mode.error());
        return 1;
    }
    auto dataDir = engine::OpenDataDirectory(options.dataDir);
    if (!dataDir) return 1;
    if (!engine::Preferences::Open(dataDir.value())) return 1;
    const int result = PlaySong(options, mode.value(), out);
    engine::Preferences::Close();
    return result;
}
