/*
 * Runs the analysis stages in order over one mono signal. The onset function feeds the onset
 * picker and, with the picked onsets, the beat tracker; the long frames feed chromas and segments.
 * A refused progress report ends the run without tracks.
 */
#include "platform/analysis/analyzer.h"

#include "platform/analysis/beat_tracker.h"
#include "platform/analysis/chroma_track.h"
#include "platform/analysis/long_frames.h"
#include "platform/analysis/mono_signal.h"
#include "platform/analysis/onset_function.h"
#include "platform/analysis/onset_picker.h"
#include "platform/analysis/segmenter.h"
#include "platform/analysis/volume_track.h"

namespace engine::analysis {

std::optional<AnalysisTracks> AnalyzeClip(const audio::AudioClip& clip,
                                          const ProgressCallback& progress) {
    AnalysisTracks tracks;
    tracks.duration = static_cast<float>(clip.Length());
    if (clip.Length() < kShortestAnalysedClip) {
        // Still reports 1, so a short clip also ends at full progress; a 0.5 s clip returns its
        // duration and nothing else.
        if (!StageProgress(progress, 0, 1).Report(1)) return std::nullopt;
        return tracks;
    }
    const MonoSignal signal(clip);

    std::optional<OnsetFunction> onsetFunction =
        ComputeOnsetFunction(signal, StageProgress(progress, 0.0f, 0.6f));
    if (!onsetFunction) return std::nullopt;
    tracks.onsets = PickOnsets(*onsetFunction);
    BeatTrack beats = TrackBeats(*onsetFunction, tracks.onsets);
    tracks.beats = std::move(beats.beats);
    tracks.tempo = beats.tempo;

    // The range from 0.6 to 0.7 is left to onset picking and beat tracking, which report no
    // progress.
    std::optional<LongFrames> longFrames =
        ComputeLongFrames(signal, StageProgress(progress, 0.7f, 0.95f));
    if (!longFrames) return std::nullopt;
    tracks.chromas = ChromaTrack(*longFrames);
    tracks.segments = Segments(*longFrames, clip.Length());
    tracks.volumes = VolumeTrack(signal);
    if (!StageProgress(progress, 0, 1).Report(1)) return std::nullopt;
    return tracks;
}

}  // namespace engine::analysis
