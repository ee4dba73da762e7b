#pragma once
// `tidemark --song NAME` in a window: the game scene with one song run, played with the mouse or
// touches (or by the bot with --autoplay), heard through the sound card when there is one.

#include "app/run/run_driver.h"
#include "app/window/window_run.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

struct WindowSongOptions {
    std::string song;                     // catalogue name or id; empty: the first song
    std::optional<std::string> autoplay;  // the bot's mode; none: the player plays
    DeathDecision decision = DeathDecision::Decline;
    std::uint64_t seed = 1;
    std::optional<std::filesystem::path> dataDir;
};

// The process exit code, or nothing when no window could be opened.
std::optional<int> RunWindowSong(const WindowSongOptions& song,
                                 const tidemark::WindowRunOptions& window, std::ostream& err);
