// The own-song import's figures: a 6.9 MB mp3 of about seven minutes imported cold (read,
// decode, onset analysis, tracks stored) on one worker core, the same file again with its
// tracks in the cache, the process's peak memory over the import, and the scan of a tree of
// 10,000 files. Targets: 3 s cold, 100 ms for the cached tracks, 250 MB peak, 1 s for the scan.
// In the game the 7 s wait before the run (the video over the list) runs beside the import.
//
//   own_song_import_bench [AUDIO_FILE]    (default the build's seven-minute mp3)

#include "ownsongs/import/analysis_cache.h"
#include "ownsongs/import/song_file_import.h"
#include "ownsongs/import/song_scan.h"
#include "platform/engine/file_io.h"
#include "platform/engine/log.h"
#include "tests/common/temporary_directory.h"

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <exception>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Seconds the whole import took; the tracks' share (everything but the decode) in `tracks`.
double TimedImport(const fs::path& file, const ownsongs::AnalysisCache& cache, bool& fromCache,
                   size_t& notes) {
    ownsongs::ImportProgress progress;
    const auto start = Clock::now();
    auto song = ownsongs::ImportSongFile(file, cache, progress);
    const double seconds = SecondsSince(start);
    if (!song) {
        std::fprintf(stderr, "own_song_import_bench: %s\n", song.error().c_str());
        std::exit(1);
    }
    fromCache = song.value().fromCache;
    notes = song.value().tracks->onsets.size();
    return seconds;
}

// The cached tracks alone: the read, the hash and the cache entry, without the decode.
double TimedCachedTracks(const fs::path& file, const ownsongs::AnalysisCache& cache) {
    const auto start = Clock::now();
    auto bytes = engine::ReadFileBytes(file);
    const auto hash = ownsongs::ContentHash(std::as_bytes(std::span(bytes.value())));
    const bool found = cache.Find(hash).has_value();
    const double seconds = SecondsSince(start);
    if (!found) std::exit(1);
    return seconds;
}

double TimedScan(const fs::path& root, size_t files, size_t& found) {
    // 100 folders of 100 files; one in ten inside the size window (sparse: no disk taken).
    for (size_t i = 0; i < files; ++i) {
        const fs::path folder = root / ("album" + std::to_string(i / 100));
        if (i % 100 == 0) fs::create_directories(folder);
        const fs::path file = folder / ("track" + std::to_string(i) + ".mp3");
        std::ofstream(file).put('x');
        if (i % 10 == 0) fs::resize_file(file, 3'000'000);
    }
    std::atomic<bool> stop{false};
    found = 0;
    const auto start = Clock::now();
    ownsongs::ScanForSongs(
        {root.string()}, [&found](const ownsongs::FoundSong&) { ++found; }, stop);
    return SecondsSince(start);
}

int Run(const fs::path& file) {
    engine::TemporaryDirectory folder;
    const ownsongs::AnalysisCache cache(folder.Path() / "analysis-cache");
    std::error_code error;
    const double megabytes = static_cast<double>(fs::file_size(file, error)) / 1e6;

    bool fromCache = false;
    size_t notes = 0;
    const double cold = TimedImport(file, cache, fromCache, notes);
    const double peak = PeakMegabytes();
    std::printf("song: %s, %.2f MB\n", file.string().c_str(), megabytes);
    std::printf("import, cold: %.3f s (target 3 s), %zu notes%s\n", cold, notes,
                fromCache ? " (from the cache?)" : "");
    std::printf("peak memory of the import: %.1f MB (target 250 MB)\n", peak);

    const double warm = TimedImport(file, cache, fromCache, notes);
    const double tracks = TimedCachedTracks(file, cache);
    std::printf(
        "import again: tracks from the cache in %.1f ms (target 100 ms); with the "
        "decode %.3f s%s\n",
        tracks * 1000, warm, fromCache ? "" : " (NOT from the cache)");

    size_t found = 0;
    const double scan = TimedScan(folder.Path() / "tree", 10'000, found);
    std::printf("scan of 10,000 files: %.3f s (target 1 s), %zu songs\n", scan, found);
    return 0;
}
}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc > 1 ? fs::path(argv[1]) : fs::path(TIDEMARK_OWN_SONG_FILE));
    } catch (const std::exception& e) {  // a temporary folder that cannot be made, a full disk
        std::fprintf(stderr, "own_song_import_bench: %s\n", e.what());
        return 1;
    }
}
