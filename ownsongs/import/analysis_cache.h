#pragma once
// The analysis tracks of imported songs, kept in the data directory so that a song imported
// again starts at once. A file's tracks are found by its content (a hash of its bytes, so a
// renamed or moved file is still known, an edited one is not) and by the analyser's version
// (a newer analyser makes its tracks again). Any thread; a damaged entry counts as missing.

#include "platform/analysis/analysis_tracks.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

namespace ownsongs {

// 64-bit FNV-1a of the bytes.
std::uint64_t ContentHash(std::span<const std::byte> bytes);

class AnalysisCache {
  public:
    static constexpr const char* kFolderName = "analysis-cache";

    explicit AnalysisCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

    std::optional<engine::analysis::AnalysisTracks> Find(std::uint64_t hash) const;
    // Written whole under a temporary name, then renamed: a crash leaves no half entry. A
    // failure costs one log line, never the import.
    void Store(std::uint64_t hash, const engine::analysis::AnalysisTracks& tracks) const;
    std::filesystem::path EntryFor(std::uint64_t hash) const;

  private:
    std::filesystem::path folder_;
};

}  // namespace ownsongs
