/*
 * Collects the music folders and passes them on as one text in which each root ends with ':'.
 * MusicRoots gathers the folders, GetExternalDrives joins them, SplitDrives cuts the text again,
 * and SearchedDrives drops the empty piece behind the final ':'. The setting goes through the same
 * splitter, but there the last piece counts too.
 */
#include "ownsongs/import/song_drives.h"

#include "platform/engine/file_io.h"
#include "platform/engine/log.h"

#include <algorithm>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace ownsongs {

namespace {

// "$HOME/Music" or "/abs/path" from one user-dirs.dirs value, as the XDG tool writes it.
fs::path UserDirsValue(std::string value, const std::string& home) {
    // The quotes go only as a pair; the length test keeps a single quote from counting as both
    // ends.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
    // Replaced at the start only: with a home of /home/me, "$HOME/Music" becomes /home/me/Music.
    if (value.rfind("$HOME", 0) == 0) return fs::path(home + value.substr(5));
    return fs::path(value);
}

fs::path MusicDirFromUserDirs(const fs::path& file, const std::string& home) {
    // Through the one file reader: a pipe in the file's place must not hold the start.
    std::error_code error;
    if (!fs::exists(file, error)) return {};
    auto text = engine::ReadFileText(file);
    if (!text) return {};
    std::istringstream in(text.value());
    const std::string key = "XDG_MUSIC_DIR=";
    for (std::string line; std::getline(in, line);) {
        // Searching backwards from position 0 can match only at the line's start, so a line
        // commented out with '#' is passed over. The first match wins.
        if (line.rfind(key, 0) == 0) return UserDirsValue(line.substr(key.size()), home);
    }
    return {};
}

}  // namespace

std::string GetExternalDrives(const std::vector<fs::path>& roots) {
    std::string drives;
    for (const fs::path& root : roots) {
        const std::string text = root.string();
        if (text.find(':') != std::string::npos) {
            engine::LogWarning(text + ": a music folder whose name holds ':' is not searched");
            continue;
        }
        drives += text + ":";
    }
    return drives;
}

// "/a:/b:" gives "/a", "/b" and an empty piece. An empty text gives one empty piece, so the result
// always has a last element.
std::vector<std::string> SplitDrives(const std::string& drivesList) {
    std::vector<std::string> pieces;
    size_t start = 0;
    for (size_t at = drivesList.find(':'); at != std::string::npos;
         at = drivesList.find(':', start)) {
        pieces.push_back(drivesList.substr(start, at - start));
        start = at + 1;
    }
    pieces.push_back(drivesList.substr(start));
    return pieces;
}

std::vector<std::string> SearchedDrives(const std::vector<std::string>& drives) {
    if (drives.empty()) return {};
    return {drives.begin(), drives.end() - 1};
}

fs::path XdgMusicDirectory(const engine::EnvironmentLookup& environment) {
    if (std::string music = environment("XDG_MUSIC_DIR"); !music.empty()) return music;
    const std::string home = environment("HOME");
    // Both remaining sources need the home folder, so this gives up even when XDG_CONFIG_HOME is
    // set.
    if (home.empty()) return {};
    const std::string config = environment("XDG_CONFIG_HOME");
    const fs::path configDir = config.empty() ? fs::path(home) / ".config" : fs::path(config);
    if (fs::path fromFile = MusicDirFromUserDirs(configDir / "user-dirs.dirs", home);
        !fromFile.empty()) {
        return fromFile;
    }
    return fs::path(home) / "Music";
}

std::vector<fs::path> MusicRoots(const std::vector<fs::path>& musicDirs,
                                 const std::string& musicDirsSetting,
                                 const engine::EnvironmentLookup& environment) {
    std::vector<fs::path> roots;
    std::set<fs::path> seen;  // a stored setting may list any number of folders
    auto add = [&roots, &seen](const fs::path& root) {
        // The set finds repeats while the vector keeps the order of first mention. Empty paths,
        // such as the pieces of an empty setting, are dropped here. Nothing is resolved on disk: a
        // link and its target count as two folders.
        if (root.empty() || !seen.insert(root).second) return;
        roots.push_back(root);
    };
    add(XdgMusicDirectory(environment));
    for (const fs::path& dir : musicDirs)
        add(dir);
    for (const std::string& dir : SplitDrives(musicDirsSetting))
        add(dir);
    return roots;
}

}  // namespace ownsongs
