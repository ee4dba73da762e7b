#pragma once
// The reports the program writes: one song run's (what the run did, as counted by RunStats and
// read from the game scene), and the pieces every report shares.

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace engine {
class Engine;
}
class RunStats;

using ReportJson = nlohmann::ordered_json;

// What the screen flow saw of a run, beside what the scene counted.
struct RunFacts {
    int deaths = 0;
    int continues = 0;
    std::vector<std::string> events;  // the run controller's engagement events, in order
    double wallSeconds = 0;
};

// The run in the game scene now loaded: its song, counts, completion, stars, score, painting,
// audio heard and sync, and the preferences it wrote.
ReportJson RunReport(engine::Engine& engine, const RunStats& stats, const RunFacts& facts);

// The preferences written since the store opened (`all`: every key the store holds).
ReportJson PreferencesJson(bool all);

// Flushes the preference store: "progressSaved", and "unsavedPrefs" when the flush failed. The
// last save point of a run: what cannot be stored now is lost with the process.
bool SaveProgress(ReportJson& report);

// The report as JSON text on `out` (with `alsoOut`) or in `file`; false, with one error line
// naming the file, when it could not be written.
bool WriteReport(const ReportJson& report, const std::optional<std::filesystem::path>& file,
                 bool alsoOut, std::ostream& out);
