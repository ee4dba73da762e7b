#include "ownsongs/import/song_file_import.h"

#include "ownsongs/import/song_file_rules.h"
#include "platform/analysis/analyzer.h"
#include "platform/audio/decoder.h"
#include "platform/engine/file_io.h"
#include "platform/engine/log.h"

#include <new>
#include <span>

namespace fs = std::filesystem;

namespace ownsongs {

namespace {

// Shares of the bar: reading and decoding are quick next to the analysis.
constexpr float kDecodeStart = 0.05f;
constexpr float kAnalysisStart = 0.3f;

// A song file of a few megabytes can hold half an hour of 96 kHz audio that encodes to almost
// nothing (silence): 1.4 GB once decoded. An own song may decode to 20 minutes of 48 kHz stereo
// (440 MB of floats), far more than the largest file the list takes would hold as music.
constexpr size_t kMaxOwnSongValues = size_t{20} * 60 * 48000 * 2;

// What the player reads names the file only; the log has its whole path.
engine::Error Fail(const fs::path& file, const std::string& what) {
    engine::LogWarning(file.string() + ": " + what);
    return engine::Error{"\"" + file.filename().string() + "\" " + what};
}

engine::Error Cancelled(const fs::path& file) {
    engine::Log(file.string() + ": import cancelled");
    return engine::Error{file.string() + ": import cancelled"};
}

// The callback serves both ways: it maps the analyser's 0–1 onto the rest of the bar, so half done
// shows as 0.3 + 0.7 * 0.5 = 0.65, and its answer of false asks the analysis to stop.
std::optional<engine::analysis::AnalysisTracks> Analyse(const engine::audio::AudioClip& clip,
                                                        ImportProgress& progress) {
    progress.phase = ImportPhase::Analysing;
    progress.fraction = kAnalysisStart;
    return engine::analysis::AnalyzeClip(clip, [&progress](float done) {
        progress.fraction = kAnalysisStart + (1 - kAnalysisStart) * done;
        return !progress.cancelled.load();
    });
}

engine::Result<ImportedSong> ImportWithinMemory(const fs::path& file,
                                                const std::optional<AnalysisCache>& cache,
                                                ImportProgress& progress,
                                                const DecodedCallback& decoded);

}  // namespace

engine::Result<ImportedSong> ImportSongFile(const fs::path& file,
                                            const std::optional<AnalysisCache>& cache,
                                            ImportProgress& progress,
                                            const DecodedCallback& decoded) {
    // A small file may decode to more than the memory there is: that file fails, not the game.
    try {
        return ImportWithinMemory(file, cache, progress, decoded);
    } catch (const std::bad_alloc&) {
        return Fail(file, "decodes to more audio than there is memory for");
    }
}

namespace {

engine::Result<ImportedSong> ImportWithinMemory(const fs::path& file,
                                                const std::optional<AnalysisCache>& cache,
                                                ImportProgress& progress,
                                                const DecodedCallback& decoded) {
    if (const std::string problem = SongFileProblem(file); !problem.empty())
        return Fail(file, problem);
    auto bytes = engine::ReadFileBytes(file, kLargestSongBytes);
    if (!bytes) {
        // The reader's error names the file first; the message names it once.
        std::string reason = bytes.error();
        if (const std::string named = file.string() + ": "; reason.starts_with(named))
            reason.erase(0, named.size());
        return Fail(file, "cannot be read (" + reason + ")");
    }
    const auto view = std::as_bytes(std::span(bytes.value()));
    const std::uint64_t hash = ContentHash(view);
    ImportedSong song;
    if (cache) {
        if (auto stored = cache->Find(hash)) {
            song.tracks = std::make_shared<const engine::analysis::AnalysisTracks>(*stored);
            song.fromCache = true;
        }
    }
    if (progress.cancelled) return Cancelled(file);
    progress.phase = ImportPhase::Decoding;
    progress.fraction = kDecodeStart;
    auto clip = engine::audio::DecodeBytes(view, file.string(), kMaxOwnSongValues);
    bytes.value() = {};  // the clip is all that is needed from here on
    if (!clip) {
        engine::LogWarning(file.string() + ": " + clip.error());
        return engine::Error{"\"" + file.filename().string() +
                             "\" cannot be played: it is not audio the game can read"};
    }
    clip.value().name = file.stem().string();
    song.clip = std::make_shared<const engine::audio::AudioClip>(std::move(clip).value());
    if (progress.cancelled) return Cancelled(file);
    if (decoded) decoded(song.clip);
    if (!song.tracks) {
        auto tracks = Analyse(*song.clip, progress);
        if (!tracks) return Cancelled(file);
        if (cache && !tracks->onsets.empty()) cache->Store(hash, *tracks);
        song.tracks = std::make_shared<const engine::analysis::AnalysisTracks>(*std::move(tracks));
    }
    if (song.tracks->onsets.empty()) return Fail(file, "has no beats to play to");
    progress.fraction = 1;
    progress.phase = ImportPhase::Done;
    return song;
}

}  // namespace

}  // namespace ownsongs
