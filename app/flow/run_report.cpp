/*
 * Collects the results of a song run as JSON and writes them out. RunReport combines the counts
 * handed to it with values read from the scene's objects and from static game state, so it has to
 * run while the game scene is still loaded. SaveProgress adds its outcome to the report it is
 * given, so it must come before WriteReport for that outcome to be written.
 */
#include "app/flow/run_report.h"

#include "app/run/run_stats.h"
#include "gameplay/canvas/paint_on_canvas.h"
#include "gameplay/drops/rhytmization_manager.h"
#include "gameplay/hud/progres_bar.h"
#include "gameplay/run/global_infos.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/preferences.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>

ReportJson PreferencesJson(bool all) {
    ReportJson prefs = ReportJson::object();
    const auto keys = all ? engine::Preferences::AllKeys() : engine::Preferences::WrittenKeys();
    for (const auto& [key, value] : keys) {
        // Each value is a variant, and visiting it stores the held type as the matching JSON type.
        // The key is captured under a new name because a lambda could not capture a structured
        // binding directly before C++20.
        std::visit([&prefs, &name = key](const auto& held) { prefs[name] = held; }, value);
    }
    return prefs;
}

// The JSON type keeps insertion order, so the order of the assignments below is the order of the
// fields in the written report. Without a progress bar, completion and stars are 0.
ReportJson RunReport(engine::Engine& engine, const RunStats& stats, const RunFacts& facts) {
    auto* progress = engine.FindObjectOfType<ProgresBar>(true);
    const auto* canvas = engine.FindObjectOfType<PaintOnCanvas>(true);
    const RunStats::Spread sync = RunStats::SpreadOf(stats.syncErrors);
    ReportJson report;
    report["song"] = GlobalInfos::songName;
    report["notes"] = RhytmizationManager::currentKivoBinTimestamps.size();
    report["spawned"] = stats.spawned;
    report["hits"] = stats.hits;
    report["misses"] = stats.misses;
    report["deaths"] = facts.deaths;
    report["continues"] = facts.continues;
    report["completion"] = progress ? progress->GetSongComplitionPercentage() : 0;
    report["stars"] = progress ? progress->GetStarsComplitionInfo() : 0;
    report["score"] = GlobalInfos::score;
    report["splashes"] = PaintOnCanvas::GetSplashId();
    // True only when the canvas and its image both exist and the image has been disabled; a
    // missing canvas reads as false.
    report["paintingUncovered"] = canvas && canvas->rawImage && !canvas->rawImage->enabled();
    report["painting"] = GlobalInfos::artFileName;
    // What the splashes washed off; a finished song then shows the whole painting.
    ReportJson revealed = ReportJson::object();
    // Shares are rounded to three decimals: 0.4567 becomes 457 / 1000 = 0.457. Widening to double
    // first keeps the digits of a float out of the text.
    for (const auto& [checkpoint, share] : stats.revealed)
        revealed[std::to_string(checkpoint)] = std::round(static_cast<double>(share) * 1000) / 1000;
    // This entry is written after the checkpoints, so it would replace a checkpoint numbered 100.
    if (progress && progress->GetSongComplitionPercentage() >= 1 && canvas)
        revealed["100"] = std::round(static_cast<double>(canvas->UncoveredShare()) * 1000) / 1000;
    report["revealed"] = revealed;
    report["audioSeconds"] = stats.audioSeconds;
    report["wallSeconds"] = facts.wallSeconds;
    report["sync"] = {
        {"medianMs", sync.median * 1000}, {"p95Ms", sync.p95 * 1000}, {"maxMs", sync.max * 1000}};
    report["prefs"] = PreferencesJson(false);
    report["events"] = facts.events;
    return report;
}

bool SaveProgress(ReportJson& report) {
    const bool saved = engine::Preferences::Save();
    report["progressSaved"] = saved;
    if (saved) return true;
    // Sorting makes the list independent of the order in which the store hands out its keys.
    std::vector<std::string> unsaved = engine::Preferences::UnsavedKeys();
    std::sort(unsaved.begin(), unsaved.end());
    report["unsavedPrefs"] = unsaved;
    return false;
}

// Without a file the text goes to `out` whatever `alsoOut` says. The replace handler puts a
// substitute character where a string is not valid UTF-8; the default handler would throw and the
// report would be lost.
bool WriteReport(const ReportJson& report, const std::optional<std::filesystem::path>& file,
                 bool alsoOut, std::ostream& out) {
    // Stored texts may hold any bytes (a damaged value, an imported song's title).
    const std::string text = report.dump(2, ' ', false, ReportJson::error_handler_t::replace);
    if (!file || alsoOut) out << text << '\n';
    if (!file) return true;
    std::ofstream written(*file);
    written << text << '\n';
    // The bytes reach the disk at the close: a full disk shows only there.
    written.close();
    // A file that could not be opened is caught here too, because the stream stays in its failed
    // state through the write and the close.
    if (!written) {
        engine::LogError(file->string() + ": cannot write the report (" + std::strerror(errno) +
                         ")");
        return false;
    }
    return true;
}
