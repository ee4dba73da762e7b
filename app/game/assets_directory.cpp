/*
 * Tries the candidate folders in turn and returns the first that applies; only the installed one
 * is checked to exist, the others are returned as they are.
 */
#include "app/game/assets_directory.h"

#include <cstdlib>

namespace fs = std::filesystem;

fs::path FindAssetsDirectory(const std::optional<fs::path>& given) {
    if (given) return *given;
    // A variable set to an empty string counts as unset.
    if (const char* fromEnvironment = std::getenv("TIDEMARK_ASSETS_DIR");
        fromEnvironment && *fromEnvironment) {
        return fromEnvironment;
    }
    std::error_code error;
    const fs::path exe = fs::read_symlink("/proc/self/exe", error);
    if (!error) {
        // For a binary at /opt/game/bin/tidemark this gives /opt/game/share/tidemark/assets.
        fs::path installed = exe.parent_path().parent_path() / "share" / "tidemark" / "assets";
        if (fs::is_directory(installed, error)) return installed;
    }
    return TIDEMARK_SOURCE_ASSETS;
}
