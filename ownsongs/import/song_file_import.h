#pragma once
// One own song's import, on the thread that calls it: the file read, its tracks looked up by
// content, the audio decoded, the onsets found when the cache had none (and stored there).
// Progress and cancellation pass through an ImportProgress that the main thread reads and sets.
// Every failure is an error naming the file; a song without a single onset is one, since its
// run would have no notes.

#include "ownsongs/import/analysis_cache.h"
#include "platform/analysis/analysis_tracks.h"
#include "platform/audio/audio_clip.h"
#include "platform/engine/result.h"

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

namespace ownsongs {

enum class ImportPhase { Reading, Decoding, Analysing, Done };

struct ImportProgress {
    std::atomic<float> fraction{0};  // 0–1 over the whole import
    std::atomic<ImportPhase> phase{ImportPhase::Reading};
    std::atomic<bool> cancelled{false};
};

struct ImportedSong {
    std::shared_ptr<const engine::audio::AudioClip> clip;
    std::shared_ptr<const engine::analysis::AnalysisTracks> tracks;
    bool fromCache = false;
};

using DecodedCallback = std::function<void(std::shared_ptr<const engine::audio::AudioClip>)>;

// Without a cache every import analyses. `decoded` hears of the clip as soon as it is decoded,
// before the analysis, on the calling thread.
engine::Result<ImportedSong> ImportSongFile(const std::filesystem::path& file,
                                            const std::optional<AnalysisCache>& cache,
                                            ImportProgress& progress,
                                            const DecodedCallback& decoded = {});

}  // namespace ownsongs
