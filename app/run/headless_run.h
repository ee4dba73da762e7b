#pragma once
// `tidemark --headless --autoplay[=MODE] --song NAME`: one whole song run without a window or
// sound device, on the virtual clock, with the bot playing; a JSON report at the end.

#include "app/run/frame_lengths.h"
#include "app/run/run_driver.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

struct HeadlessRunOptions {
    std::string song;               // catalogue name, id or note-file name; empty: the first
    std::optional<double> seconds;  // stop after this much run time (the run need not end)
    // Frames of the virtual clock per second. At 50 every frame is one physics step, so drops
    // start their flight at their step's time rather than at the frame after it.
    double framesPerSecond = 60;
    // Instead: the run's frames last MIN..MAX ms each, drawn with the seed.
    std::optional<FrameRange> frameMs;
    std::string autoplay = "perfect";
    DeathDecision decision = DeathDecision::Decline;
    std::uint64_t seed = 1;
    std::optional<std::filesystem::path> report;  // else the report goes to `out`
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> assetsDir;
};

// An exit code of app/exit_codes.h: 0 when the run ended normally (or at `seconds`) and its
// progress was saved; 2 for an unknown song or bot mode; 1 for a run, a save or a report that
// failed (a run whose progress could not be saved still writes its report, which says so).
int RunHeadlessSong(const HeadlessRunOptions& options, std::ostream& out);
