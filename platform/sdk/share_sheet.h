#pragma once
// The desktop's share: a shared file is copied into the pictures folder's "Tidemark" folder
// ($XDG_PICTURES_DIR, as the user-dirs file names it, else ~/Pictures), under the name it is
// given, and the log says where it went. The subject and text are what a phone's share sheet
// would send along; the desktop keeps only the file.

#include "platform/engine/data_directory.h"
#include "platform/engine/result.h"

#include <filesystem>
#include <string>

namespace engine::sdk {

// $XDG_CACHE_HOME/tidemark, else ~/.cache/tidemark (created). The error, also logged, names it.
Result<std::filesystem::path> CacheDirectory(
    const EnvironmentLookup& environment = ProcessEnvironment);

// The pictures folder: $XDG_PICTURES_DIR, else its line in $XDG_CONFIG_HOME/user-dirs.dirs
// (~/.config/user-dirs.dirs), else ~/Pictures.
Result<std::filesystem::path> PicturesDirectory(
    const EnvironmentLookup& environment = ProcessEnvironment);

// Copies `file` to PicturesDirectory()/Tidemark/`name` (characters a file name cannot hold
// become "_"), overwriting one of that name. The copy's path, or an error naming the file.
Result<std::filesystem::path> ShareFile(const std::filesystem::path& file, const std::string& name,
                                        const std::string& subject, const std::string& text,
                                        const EnvironmentLookup& environment = ProcessEnvironment);

}  // namespace engine::sdk
