#pragma once
// Where the player's songs are looked for. The drive query answers one text of storage roots,
// each followed by ':'; the scan searches every piece but the last (what follows the final
// ':'), so an answer without the final ':' leaves its last root unsearched.
//
// On the desktop the roots are the XDG music directory, the --music-dir folders and those of
// the "musicDirs" setting (':'-separated), each once, in that order.

#include "platform/engine/data_directory.h"

#include <filesystem>
#include <string>
#include <vector>

namespace ownsongs {

inline constexpr const char* kMusicDirsKey = "musicDirs";

// The roots joined with ':', each followed by one. A root whose name holds ':' cannot be told
// apart from two roots: it is left out with a log line.
std::string GetExternalDrives(const std::vector<std::filesystem::path>& roots);

// `drivesList` split at every ':' (n separators give n + 1 pieces, empty ones kept).
std::vector<std::string> SplitDrives(const std::string& drivesList);

// The pieces that are searched: all but the last.
std::vector<std::string> SearchedDrives(const std::vector<std::string>& drives);

// $XDG_MUSIC_DIR, else the XDG_MUSIC_DIR line of user-dirs.dirs in the XDG config folder, else
// $HOME/Music; empty without a HOME.
std::filesystem::path XdgMusicDirectory(
    const engine::EnvironmentLookup& environment = engine::ProcessEnvironment);

// The XDG music directory, then `musicDirs`, then the setting's folders, without repeats.
std::vector<std::filesystem::path> MusicRoots(
    const std::vector<std::filesystem::path>& musicDirs, const std::string& musicDirsSetting,
    const engine::EnvironmentLookup& environment = engine::ProcessEnvironment);

}  // namespace ownsongs
