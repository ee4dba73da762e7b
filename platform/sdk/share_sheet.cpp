/*
 * Finds the cache and pictures folders from environment values and copies a shared file into the
 * latter. ShareFile asks PicturesDirectory for the folder, makes the given name fit for a file,
 * creates the "Tidemark" folder and copies, so a failure at one step ends the share. Environment
 * values arrive through the lookup that is passed in, and failures travel back as a Result.
 */
#include "platform/sdk/share_sheet.h"

#include "platform/engine/file_io.h"
#include "platform/engine/log.h"

#include <sstream>
#include <system_error>

namespace engine::sdk {
namespace fs = std::filesystem;
namespace {

// Logs and returns the same text, so a caller that gets this error passes it on without logging it
// again.
Error Fail(const std::string& message) {
    LogError(message);
    return Error{message};
}

// "$HOME/Pictures" as user-dirs.dirs writes it.
std::string Expanded(std::string value, const std::string& home) {
    if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
    return value;
}

std::string FromUserDirs(const fs::path& file, const std::string& home) {
    // Through the one file reader: a pipe in the file's place must not hold the share.
    std::error_code error;
    // No user-dirs file is an ordinary case: the empty result sends PicturesDirectory on to
    // ~/Pictures, with nothing logged here.
    if (!fs::exists(file, error)) return {};
    auto text = ReadFileText(file);
    if (!text) return {};
    std::istringstream in(text.value());
    std::string line;
    const std::string key = "XDG_PICTURES_DIR=";
    while (std::getline(in, line)) {
        // The key must start the line, so a line commented out with "#" is passed over. The first
        // match wins: "$HOME/Bilder" in quotes with home /home/u gives /home/u/Bilder.
        if (line.rfind(key, 0) != 0) continue;
        std::string value = line.substr(key.size());
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        return Expanded(value, home);
    }
    return {};
}

std::string SafeName(std::string name) {
    for (char& c : name) {
        // Works byte by byte. Without the cast, UTF-8 bytes above 127 would be negative where char
        // is signed and be replaced as control characters.
        if (c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 32) c = '_';
    }
    // "." and ".." would name the folder itself or its parent instead of a file in it.
    return name.empty() || name == "." || name == ".." ? "shared" : name;
}

}  // namespace

Result<fs::path> CacheDirectory(const EnvironmentLookup& environment) {
    const std::string cache = environment("XDG_CACHE_HOME");
    const std::string home = environment("HOME");
    fs::path folder;
    // A relative XDG_CACHE_HOME is ignored and HOME decides instead.
    if (!cache.empty() && fs::path(cache).is_absolute()) {
        folder = fs::path(cache) / "tidemark";
    } else if (!home.empty()) {
        folder = fs::path(home) / ".cache" / "tidemark";
    } else {
        return Fail("share: no cache folder (neither XDG_CACHE_HOME nor HOME is set)");
    }
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) return Fail("share: " + folder.string() + ": " + error.message());
    return folder;
}

Result<fs::path> PicturesDirectory(const EnvironmentLookup& environment) {
    const std::string home = environment("HOME");
    if (const std::string set = environment("XDG_PICTURES_DIR"); !set.empty())
        return fs::path(Expanded(set, home));
    if (home.empty()) return Fail("share: no pictures folder (HOME is not set)");
    const std::string config = environment("XDG_CONFIG_HOME");
    const fs::path dirs =
        (config.empty() ? fs::path(home) / ".config" : fs::path(config)) / "user-dirs.dirs";
    if (const std::string named = FromUserDirs(dirs, home); !named.empty()) return fs::path(named);
    return fs::path(home) / "Pictures";
}

Result<fs::path> ShareFile(const fs::path& file, const std::string& name,
                           const std::string& subject, const std::string& text,
                           const EnvironmentLookup& environment) {
    auto pictures = PicturesDirectory(environment);
    if (!pictures) return Error{pictures.error()};
    const fs::path folder = pictures.value() / "Tidemark";
    const fs::path copy = folder / SafeName(name);
    std::error_code error;
    fs::create_directories(folder, error);
    // Copies only once the folder exists; the one error code then holds whichever step failed.
    if (!error) fs::copy_file(file, copy, fs::copy_options::overwrite_existing, error);
    if (error) return Fail("share: " + copy.string() + ": " + error.message());
    Log("share: \"" + subject + "\" (" + text + ") saved as " + copy.string());
    return copy;
}

}  // namespace engine::sdk
