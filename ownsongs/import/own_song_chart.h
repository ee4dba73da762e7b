#pragma once
// The notes of an own song, made from its analysis at a chosen difficulty. Hard plays every
// onset; Easy and Normal keep notes a set gap apart, choosing the onsets on a beat first and
// then the strongest. A note's lane follows the melody: where the pitch rises the lane walks
// right, where it falls left, so the paddle's path reads as the music. Lane changes are limited
// per second; a note that comes too soon after a change keeps the lane of the last one.

#include "content/note_data.h"
#include "platform/analysis/analysis_tracks.h"

#include <optional>
#include <string_view>
#include <vector>

namespace ownsongs {

enum class ChartDifficulty { Easy = 0, Normal = 1, Hard = 2 };

struct ChartRules {
    float minGap = 0;  // seconds between notes; 0 keeps every onset
    float maxLaneChangesPerSecond = 0;
};

inline constexpr int kChartLanes = 12;  // the lanes a drop may fall in, 0-11
inline constexpr int kChartStartLane = 6;
// An onset this close to a beat counts as on it.
inline constexpr float kOnBeatTolerance = 0.05f;

ChartRules RulesFor(ChartDifficulty difficulty);
std::string_view ChartDifficultyName(ChartDifficulty difficulty);  // "Easy", "Normal", "Hard"
std::optional<ChartDifficulty> ChartDifficultyFromInt(int value);

// The pitch class (0-11) of the chroma frame holding `time`; none where no frame holds it.
std::optional<int> PitchAt(const std::vector<engine::analysis::ChromaFrame>& chromas, float time);

// Notes in ascending time; `stringIndex` holds the lane.
std::vector<Kivomar::ContentReader::NoteData> MakeChart(
    const engine::analysis::AnalysisTracks& tracks, ChartDifficulty difficulty);

}  // namespace ownsongs
