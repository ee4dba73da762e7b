#pragma once
// Where the game keeps its files (preference store, analytics lines, imported songs):
// the --data-dir flag, else TIDEMARK_DATA_DIR, else $XDG_DATA_HOME/tidemark, else
// ~/.local/share/tidemark. Empty variables count as unset; so does a relative XDG_DATA_HOME,
// which the XDG base-directory rules say to ignore.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/engine/result.h"

namespace engine {

// Reads an environment variable; empty when unset.
using EnvironmentLookup = std::function<std::string(const char* name)>;

std::string ProcessEnvironment(const char* name);

// Picks the directory without touching the disk. An error when nothing names one (no HOME).
Result<std::filesystem::path> ChooseDataDirectory(
    const std::optional<std::filesystem::path>& dataDirFlag,
    const EnvironmentLookup& environment = ProcessEnvironment);

// Picks the directory and creates it (with its parents) when missing. The error, also logged,
// names the path.
Result<std::filesystem::path> OpenDataDirectory(
    const std::optional<std::filesystem::path>& dataDirFlag,
    const EnvironmentLookup& environment = ProcessEnvironment);

}  // namespace engine
