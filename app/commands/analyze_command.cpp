/*
 * Decodes an audio file, analyses it and prints the tracks as JSON or as a short summary. A file
 * that cannot be decoded is reported as bad input before anything reaches `out`.
 */
#include "app/commands/analyze_command.h"

#include "app/exit_codes.h"
#include "platform/engine/log.h"

#include <iomanip>

#include <nlohmann/json.hpp>

#include "platform/analysis/analyzer.h"
#include "platform/audio/decoder.h"

namespace {

void PrintSummary(const std::string& file, const engine::analysis::AnalysisTracks& tracks,
                  std::ostream& out) {
    // Gives "90.00 s" and "120.0 bpm". The number format stays set on `out` after the call.
    out << file << '\n'
        << std::fixed << std::setprecision(2) << "duration: " << tracks.duration << " s\n"
        << std::setprecision(1) << "tempo: " << tracks.tempo << " bpm\n"
        << "onsets: " << tracks.onsets.size() << '\n'
        << "beats: " << tracks.beats.size() << '\n'
        << "chromas: " << tracks.chromas.size() << '\n'
        << "segments: " << tracks.segments.size() << '\n'
        << "volumes: " << tracks.volumes.size() << '\n';
}

}  // namespace

int RunAnalyzeCommand(const std::string& file, bool json, std::ostream& out, std::ostream& err) {
    // The decoder logs its own error line; the command's stream carries it once instead.
    auto clip = [&] {
        // The capture lives only as long as this lambda, so log lines from the analysis are not
        // held back.
        engine::LogCapture quiet;
        return engine::audio::DecodeFile(file);
    }();
    if (!clip) {
        err << "analyze: " << clip.error() << '\n';
        return exit_code::kBadInput;
    }
    // Without a progress callback the analysis always runs to the end.
    const engine::analysis::AnalysisTracks tracks = *engine::analysis::AnalyzeClip(clip.value());
    if (json) {
        // ordered_json keeps keys in the order they were inserted instead of sorting them.
        out << nlohmann::ordered_json(tracks).dump() << '\n';
    } else {
        PrintSummary(file, tracks, out);
    }
    return exit_code::kSuccess;
}
