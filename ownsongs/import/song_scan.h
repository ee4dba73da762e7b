#pragma once
// The search of the music folders for song files, on any thread. Each folder is read whole and
// its entries taken in name order, files before subfolders, so a scan finds the same songs in
// the same order every time. It follows symbolic links to folders but enters each real folder
// once (a link loop ends there), skips a folder it cannot read with one log line, and stops
// after kMaxScannedFiles files, or as soon as it is told to.

#include <atomic>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace ownsongs {

inline constexpr size_t kMaxScannedFiles = 50'000;

struct FoundSong {
    std::string path;      // as the search gave it (the root joined with the names under it)
    std::string fileName;  // its last piece
};

struct ScanOutcome {
    size_t filesSeen = 0;
    bool stoppedAtLimit = false;
};

// Calls `found` with each song in the size window, in order, from the scanning thread.
// `maxFiles` is for tests.
ScanOutcome ScanForSongs(const std::vector<std::string>& roots,
                         const std::function<void(FoundSong)>& found, const std::atomic<bool>& stop,
                         size_t maxFiles = kMaxScannedFiles);

}  // namespace ownsongs
