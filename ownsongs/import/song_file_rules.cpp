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
    std::replace(normalised.begin(), normalised.end(), '\\', '/');
    const size_t slash = normalised.rfind('/');
    return slash == std::string::npos ? normalised : normalised.substr(slash + 1);
}

std::string SongDisplayName(const std::string& path) {
    const std::string name = SongFileName(path);
    return name.substr(0, name.find('.'));
}

std::string SongFileProblem(const fs::path& path) {
    if (!HasSongExtension(path)) return "is not a song file (mp3, ogg, opus, flac or wav)";
    std::error_code error;
    if (!fs::exists(path, error)) return "is no longer there";
    if (!fs::is_regular_file(path, error)) return "is not a file";
    const std::uintmax_t bytes = fs::file_size(path, error);
    if (error) return "cannot be opened (" + error.message() + ")";
    if (bytes <= kSmallestSongBytes) return "is too small for a song (1 MB or less)";
    if (bytes > kLargestSongBytes) return "is too large (over 6,999,999 bytes)";
    return {};
}

}  // namespace ownsongs
