#pragma once
// The game without a window or sound device, on the virtual clock, through the same start-up
// as the window: `--headless --flow STEPS` taps through the screens and prints the flow's
// report; `--headless --autoplay[=MODE] --song NAME` plays that song's run with the bot (who
// chooses on the continue screen as told) and prints the run's report.

#include "app/flow/flow_driver.h"
#include "app/flow/flow_steps.h"
#include "app/run/frame_lengths.h"
#include "services/ads/video_ads_mode.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

struct HeadlessRunOptions {
    std::string song;  // catalogue name, id or note-file name; empty: the first (a song run)
    std::optional<double> seconds;  // stop after this much unscaled time (the run need not end)
    // Frames of the virtual clock per second. At 50 every frame is one physics step, so drops
    // start their flight at their step's time rather than at the frame after it.
    double framesPerSecond = 60;
    // Instead: the frames last MIN..MAX ms each, drawn with the seed.
    std::optional<FrameRange> frameMs;
    std::string autoplay = "perfect";
    DeathDecision decision = DeathDecision::Decline;
    std::uint64_t seed = 1;
    std::optional<std::filesystem::path> report;  // also (for a flow: instead of) stdout
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> assetsDir;
    std::vector<std::filesystem::path> musicDirs;  // --music-dir: searched for the player's songs
    std::optional<std::vector<FlowStep>> flow;     // the steps; none: the bot's song run
    Kivomar::HarborSDK::VideoAdsMode ads = Kivomar::HarborSDK::VideoAdsMode::watch;
};

// An exit code of app/exit_codes.h. A song run: 0 when the run ended (or `seconds` passed) and
// its progress was saved; 2 for an unknown song or bot mode; 1 for a run, a save or a report that
// failed (a run whose progress could not be saved still writes its report, which says so). A
// flow: 0 when every step held and the progress was saved, 3 for the first step that did not
// hold (its reason on `err`) or a flow `seconds` cut short, 1 as for a run. Reports go to `out`
// (or the report file).
int RunHeadless(const HeadlessRunOptions& options, std::ostream& out, std::ostream& err);
