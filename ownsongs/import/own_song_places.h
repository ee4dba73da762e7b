#pragma once
// Where the game looks for the player's songs and keeps their analyses, as the command line
// and the data directory give them. The start-up puts one into the engine's resources under
// kName; without one the XDG music directory alone is searched and nothing is cached.

#include <filesystem>
#include <optional>
#include <vector>

namespace engine {
class Engine;
}

namespace ownsongs {

struct OwnSongPlaces {
    static constexpr const char* kName = "own_songs";
    std::vector<std::filesystem::path> musicDirs;        // --music-dir, in order
    std::optional<std::filesystem::path> dataDirectory;  // the analysis cache goes under it
};

OwnSongPlaces PlacesOf(engine::Engine& engine);

// The folders searched for songs now: the XDG music directory, the --music-dir folders and
// those of the "musicDirs" setting (song_drives.h).
std::vector<std::filesystem::path> SongRoots(engine::Engine& engine);

}  // namespace ownsongs
