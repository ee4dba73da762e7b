/*
 * Decides whether a path may be imported as a song, and derives the names shown for it.
 * SongFileProblem goes from the extension, which needs no disk access, through the file's kind to
 * its size, and returns the first reason that applies. The naming functions work on the text
 * alone.
 */
#include "ownsongs/import/song_file_rules.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>
#include <system_error>

namespace fs = std::filesystem;

namespace ownsongs {

namespace {

constexpr std::array<std::string_view, 5> kExtensions = {".mp3", ".ogg", ".opus", ".flac", ".wav"};

std::string Lowered(std::string text) {
    // The parameter is unsigned because tolower is undefined for the negative values that bytes
    // above 127 can have as plain char.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

bool InSongSizeWindow(std::uintmax_t bytes) {
    return bytes > kSmallestSongBytes && bytes <= kLargestSongBytes;
}

bool HasSongExtension(const fs::path& path) {
    const std::string extension = Lowered(path.extension().string());
    return std::find(kExtensions.begin(), kExtensions.end(), extension) != kExtensions.end();
}

std::string SongFileName(const std::string& path) {
    std::string normalised = path;
    // Makes either separator work on every platform: "music\a.mp3" gives "a.mp3". A path that ends
    // in a separator gives an empty name.
    std::replace(normalised.begin(), normalised.end(), '\\', '/');
    const size_t slash = normalised.rfind('/');
    return slash == std::string::npos ? normalised : normalised.substr(slash + 1);
}

std::string SongDisplayName(const std::string& path) {
    const std::string name = SongFileName(path);
    const size_t dot = name.rfind('.');
    // A name that begins with its only dot (".hidden") has no extension to drop.
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

std::string SongFileProblem(const fs::path& path) {
    if (!HasSongExtension(path)) return "is not a song file (mp3, ogg, opus, flac or wav)";
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    // Tested before `error`, which may be set for a missing file as well; the plainer reason
    // should win.
    if (status.type() == fs::file_type::not_found) return "is no longer there";
    if (error) return "cannot be opened (" + error.message() + ")";
    if (fs::is_directory(status)) return "is a folder, not a song file";
    if (!fs::is_regular_file(status)) return "is not a regular file";
    // Asked only now, since a size is well defined just for regular files. The file may vanish
    // after the status call, hence the second error check.
    const std::uintmax_t bytes = fs::file_size(path, error);
    if (error) return "cannot be opened (" + error.message() + ")";
    if (!InSongSizeWindow(bytes)) {
        return bytes <= kSmallestSongBytes ? "is too small for a song (1 MB or less)"
                                           : "is too large (over 6,999,999 bytes)";
    }
    return {};
}

}  // namespace ownsongs
