#include "app/run/headless_run.h"

#include "app/exit_codes.h"
#include "app/run/run_stats.h"
#include "app/run/song_choice.h"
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

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>

namespace fs = std::filesystem;

namespace {

using Json = nlohmann::ordered_json;

Json PreferencesJson() {
    Json prefs = Json::object();
    for (const auto& [key, value] : engine::Preferences::WrittenKeys()) {
        std::visit([&prefs, &name = key](const auto& held) { prefs[name] = held; }, value);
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

// Says whether the run's progress reached the store. This is the run's last save point: what
// cannot be stored now is lost with the process.
void SaveProgress(Json& report) {
    const bool saved = engine::Preferences::Save();
    report["progressSaved"] = saved;
    if (saved) return;
    std::vector<std::string> unsaved = engine::Preferences::UnsavedKeys();
    std::sort(unsaved.begin(), unsaved.end());
    report["unsavedPrefs"] = unsaved;
}

bool WriteReport(const Json& report, const HeadlessRunOptions& options, std::ostream& out) {
    // Stored texts may hold any bytes (a damaged value, an imported song's title).
    const std::string text =
        report.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    if (!options.report) {
        out << text << '\n';
        return true;
    }
    std::ofstream file(*options.report);
    file << text << '\n';
    // The bytes reach the disk at the close: a full disk shows only there.
    file.close();
    if (!file) {
        engine::LogError(options.report->string() + ": cannot write the report (" +
                         std::strerror(errno) + ")");
        return false;
    }
    return true;
}

// Everything that needs the open preference store.
int PlaySong(const HeadlessRunOptions& options, const AutoplayMode& mode, std::ostream& out) {
    const fs::path assets = options.assetsDir ? *options.assetsDir : FindAssetsDirectory();
    auto library = LoadContentLibrary(assets);
    if (!library) return exit_code::kRunFailed;
    auto chosen = ChooseSong(library.value()->catalogue, options.song);
    if (!chosen) {
        engine::LogError(chosen.error());
        return exit_code::kBadInput;
    }
    const CatalogueSong& song = chosen.value();

    const auto wallStart = std::chrono::steady_clock::now();
    engine::Engine engine;
    engine.virtualFrameDelta = 1.0 / options.framesPerSecond;
    engine::Random::InitState(options.seed);
    RecordingAnalytics analytics;
    auto scene = LoadGameScene(engine, library.value(), &analytics, mode, options.seed);
    if (!scene) return exit_code::kRunFailed;
    if (!PrepareCatalogueSong(scene.value(), song, *library.value())) return exit_code::kRunFailed;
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
    Json report = Report(song, scene.value(), outcome, analytics, wall);
    SaveProgress(report);
    if (!WriteReport(report, options, out)) return exit_code::kRunFailed;
    if (!report["progressSaved"].get<bool>()) return exit_code::kRunFailed;
    // A run cut short by --seconds stopped as asked.
    return outcome.ended || options.seconds ? exit_code::kSuccess : exit_code::kRunFailed;
}

}  // namespace

int RunHeadlessSong(const HeadlessRunOptions& options, std::ostream& out) {
    auto mode = AutoplayMode::Parse(options.autoplay);
    if (!mode) {
        engine::LogError(mode.error());
        return exit_code::kBadInput;
    }
    auto dataDir = engine::OpenDataDirectory(options.dataDir);
    if (!dataDir) return exit_code::kRunFailed;
    if (!engine::Preferences::Open(dataDir.value())) return exit_code::kRunFailed;
    const int result = PlaySong(options, mode.value(), out);
    engine::Preferences::Close();
    return result;
}
