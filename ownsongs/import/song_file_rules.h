#pragma once
// Which files count as songs, and how a song is named in the list. The size window keeps out
// ring tones and sound effects below and long mixes above: more than 1,000,000 bytes and at
// most 6,999,999. mp3 files, and on the desktop .ogg, .opus, .flac and .wav too (the decoders
// read them), in any letter case.

#include <cstdint>
#include <filesystem>
#include <string>

namespace ownsongs {

inline constexpr std::uintmax_t kSmallestSongBytes = 1'000'000;  // refused; one byte more passes
inline constexpr std::uintmax_t kLargestSongBytes = 6'999'999;   // accepted

bool InSongSizeWindow(std::uintmax_t bytes);
bool HasSongExtension(const std::filesystem::path& path);

// The last piece of `path` after '\' became '/': the file name.
std::string SongFileName(const std::string& path);
// The file name without its extension: "song.one.mp3" shows as "song.one", ".hidden.ogg" as
// ".hidden".
std::string SongDisplayName(const std::string& path);

// Empty when `path` may be imported now; else why not, for a message naming the file.
std::string SongFileProblem(const std::filesystem::path& path);

}  // namespace ownsongs
