/*
 * Resolves the data directory in two stages: a choice made from the flag and the environment
 * alone, then its creation on disk. The environment comes in as a function, so the choice can run
 * against any lookup. Failures to choose or create come back as Result errors.
 */
#include "platform/engine/data_directory.h"

#include <cstdlib>

#include "platform/engine/log.h"

namespace engine {

namespace fs = std::filesystem;

std::string ProcessEnvironment(const char* name) {
    const char* value = std::getenv(name);
    // getenv returns null for an unset variable, which must not reach the std::string constructor.
    return value ? value : "";
}

Result<fs::path> ChooseDataDirectory(const std::optional<fs::path>& dataDirFlag,
                                     const EnvironmentLookup& environment) {
    if (dataDirFlag && !dataDirFlag->empty()) return *dataDirFlag;
    if (std::string own = environment("TIDEMARK_DATA_DIR"); !own.empty()) return fs::path(own);
    // An empty path is not absolute either, so one test covers unset and relative values: "data"
    // falls through to HOME, "/data" gives /data/tidemark.
    if (fs::path xdg = environment("XDG_DATA_HOME"); xdg.is_absolute()) return xdg / "tidemark";
    if (std::string home = environment("HOME"); !home.empty()) {
        return fs::path(home) / ".local" / "share" / "tidemark";
    }
    return Error{
        "no data directory: HOME is not set; pass --data-dir DIR or set TIDEMARK_DATA_DIR"};
}

Result<fs::path> OpenDataDirectory(const std::optional<fs::path>& dataDirFlag,
                                   const EnvironmentLookup& environment) {
    Result<fs::path> chosen = ChooseDataDirectory(dataDirFlag, environment);
    if (!chosen) {
        LogError(chosen.error());
        return chosen;
    }
    const fs::path& directory = chosen.value();
    std::error_code error;
    fs::create_directories(directory, error);
    // Creation without an error is not taken as proof: a path that is no directory gets an error
    // here, so one branch below reports both cases.
    if (!error && !fs::is_directory(directory, error)) {
        error = std::make_error_code(std::errc::not_a_directory);
    }
    if (error) {
        std::string message =
            "cannot create data directory " + directory.string() + ": " + error.message();
        LogError(message);
        return Error{std::move(message)};
    }
    return chosen;
}

}  // namespace engine
