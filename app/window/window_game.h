#pragma once
// The game in a window, through the same start-up as headless: `tidemark` opens on the home
// screen, `--song NAME` goes straight into that song's run, played with the mouse or touches,
// heard through the sound card when there is one. `--autoplay` lets the bot play the run (and
// choose on the continue screen) and leaves its ending and the result on screen; `--flow STEPS`
// taps through the screens as headless does, on the real clock, and closes the window when it
// has ended. Closing the window (or a key:Escape step) ends the flow where it is.

#include "app/flow/flow_driver.h"
#include "app/flow/flow_steps.h"
#include "app/window/window_run.h"
#include "services/ads/video_ads_mode.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

struct WindowGameOptions {
    std::string song;                     // catalogue name or id; empty: home (or the first
                                          // song for the bot)
    std::optional<std::string> autoplay;  // the bot's mode; none: the player plays
    DeathDecision decision = DeathDecision::Decline;
    std::uint64_t seed = 1;
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> assetsDir;  // --assets-dir
    std::vector<std::filesystem::path> musicDirs;
    std::optional<std::vector<FlowStep>> flow;
    Kivomar::HarborSDK::VideoAdsMode ads = Kivomar::HarborSDK::VideoAdsMode::watch;
};

// The process exit code (a flow's or the bot's failure: its code, the reason on `err`), or
// nothing when no window could be opened.
std::optional<int> RunWindowGame(const WindowGameOptions& game,
                                 const tidemark::WindowRunOptions& window, std::ostream& err);
