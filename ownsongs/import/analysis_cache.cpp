/*
 * Keeps analysis results on disk as JSON, one file for each pair of content hash and analyser
 * version. Find and Store both take their path from EntryFor, so they agree on where an entry
 * lives, and the folder path is the only state. Find checks what it reads before returning it and
 * answers every failure with an empty optional, which a caller can treat as "analyse the song".
 */
#include "ownsongs/import/analysis_cache.h"

#include "platform/analysis/analyzer.h"
#include "platform/audio/decoder.h"
#include "platform/engine/file_io.h"
#include "platform/engine/file_open.h"
#include "platform/engine/log.h"

#include <cmath>
#include <cstdio>
#include <system_error>

namespace fs = std::filesystem;

namespace ownsongs {

// The XOR comes before the multiplication, which wraps modulo 2^64. An empty span returns the
// starting value. File names are built from the result, so a change here would leave existing
// entries unfound.
std::uint64_t ContentHash(std::span<const std::byte> bytes) {
    std::uint64_t hash = 14695981039346656037ull;
    for (std::byte b : bytes) {
        hash ^= static_cast<std::uint64_t>(b);
        hash *= 1099511628211ull;
    }
    return hash;
}

namespace {

// An entry the analysis could not have made: none is stored without onsets, and every onset lies
// within a clip the decoder accepts.
std::string StoredTracksProblem(const engine::analysis::AnalysisTracks& tracks) {
    if (tracks.onsets.empty()) return "no onsets";
    for (const engine::analysis::Onset& onset : tracks.onsets) {
        // The finite check is needed because NaN compares false against both bounds and would pass
        // them.
        if (!std::isfinite(onset.timestamp) || onset.timestamp < 0 ||
            onset.timestamp > engine::audio::kMaxClipSeconds) {
            return "an onset at " + std::to_string(onset.timestamp) + " s";
        }
    }
    return {};
}

}  // namespace

fs::path AnalysisCache::EntryFor(std::uint64_t hash) const {
    char name[64];
    // The hash is padded to 16 hex digits, so 255 becomes 00000000000000ff before the version
    // suffix.
    std::snprintf(name, sizeof name, "%016llx-v%d.json", static_cast<unsigned long long>(hash),
                  engine::analysis::kAnalyzerVersion);
    return folder_ / name;
}

std::optional<engine::analysis::AnalysisTracks> AnalysisCache::Find(std::uint64_t hash) const {
    const fs::path entry = EntryFor(hash);
    std::error_code error;
    // With the error code overload a file system error reads as "no entry" instead of throwing.
    if (!fs::is_regular_file(entry, error)) return std::nullopt;
    auto json = engine::ReadJsonFile(entry);
    if (!json) return std::nullopt;  // the reader logged it
    // Valid JSON of the wrong shape throws during the conversion and is caught below.
    try {
        auto tracks = json.value().get<engine::analysis::AnalysisTracks>();
        if (std::string problem = StoredTracksProblem(tracks); !problem.empty()) {
            engine::LogWarning(entry.string() + ": " + problem + "; the song is analysed again");
            return std::nullopt;
        }
        return tracks;
    } catch (const nlohmann::json::exception& e) {
        engine::LogWarning(entry.string() + ": not stored tracks (" + e.what() +
                           "); the song is analysed again");
        return std::nullopt;
    }
}

void AnalysisCache::Store(std::uint64_t hash,
                          const engine::analysis::AnalysisTracks& tracks) const {
    const fs::path entry = EntryFor(hash);
    std::error_code error;
    // This error is not examined; the write that follows reports its own failure.
    fs::create_directories(folder_, error);
    const auto stored = engine::ReplaceFile(entry, nlohmann::json(tracks).dump());
    if (!stored)
        engine::LogWarning(entry.string() +
                           ": the song's tracks could not be stored: " + stored.error());
}

}  // namespace ownsongs
