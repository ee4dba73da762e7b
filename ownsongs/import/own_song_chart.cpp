/*
 * Turns analysis tracks into timed notes with lanes. MakeChart gets its limits from RulesFor, lets
 * KeepApart thin out the onsets, then walks the rest in time order, asking PitchAt for the melody
 * and moving the lane by at most one per note. Nothing is kept between calls, so equal input gives
 * an equal chart. Beats and chroma frames must be sorted by time for the binary searches, and
 * onsets too, because their index order stands for time order.
 */
#include "ownsongs/import/own_song_chart.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <set>

using engine::analysis::AnalysisTracks;
using engine::analysis::ChromaFrame;
using Kivomar::ContentReader::NoteData;

namespace ownsongs {

namespace {

// Float times a gap apart may come out a hair short of it.
constexpr float kGapSlack = 1e-4f;

// Checks the first beat at or after the time and the last one before it. With beats at 1.0 and
// 1.5, a time of 1.04 is 0.46 from the next but 0.04 from the previous, so it counts. Without
// beats the answer is false.
bool OnBeat(const std::vector<float>& beats, float time) {
    const auto next = std::lower_bound(beats.begin(), beats.end(), time);
    if (next != beats.end() && *next - time <= kOnBeatTolerance) return true;
    return next != beats.begin() && time - *std::prev(next) <= kOnBeatTolerance;
}

// The onsets kept, as indices in ascending time: on a beat first, then the strongest, each
// taken while no kept one lies closer than the gap.
std::vector<size_t> KeepApart(const AnalysisTracks& tracks, float minGap) {
    std::vector<size_t> order(tracks.onsets.size());
    std::iota(order.begin(), order.end(), size_t{0});
    if (minGap <= 0) return order;
    std::vector<bool> onBeat(order.size());
    for (size_t i = 0; i < order.size(); ++i)
        onBeat[i] = OnBeat(tracks.beats, tracks.onsets[i].timestamp);
    // The sort is stable, so onsets of equal rank stay in time order and the earlier one gets
    // first pick.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (onBeat[a] != onBeat[b]) return static_cast<bool>(onBeat[a]);
        return tracks.onsets[a].strength > tracks.onsets[b].strength;
    });
    std::set<float> keptTimes;
    std::vector<size_t> kept;
    // Earlier picks are final, and only the nearest kept time on each side needs checking. With a
    // gap of 0.3, take a weak onset on a beat at 1.0 and off-beat ones at 1.2 (strong) and 1.35
    // (weaker): 1.0 is kept, 1.2 is dropped as 0.2 away, and 1.35 is kept.
    for (size_t i : order) {
        const float time = tracks.onsets[i].timestamp;
        const auto next = keptTimes.lower_bound(time);
        if (next != keptTimes.end() && *next - time < minGap - kGapSlack) continue;
        if (next != keptTimes.begin() && time - *std::prev(next) < minGap - kGapSlack) continue;
        keptTimes.insert(time);
        kept.push_back(i);
    }
    // Returns from order of preference to index order, which MakeChart needs to follow the melody.
    std::sort(kept.begin(), kept.end());
    return kept;
}

// +1 where the pitch class rose from the last one (the nearer way round), -1 where it fell.
int Direction(int from, int to) {
    // Adding 12 is needed because a C++ remainder can be negative. From 11 to 1 gives 2, a rise;
    // from 1 to 11 gives 10, a fall. Exactly 6 counts as a rise.
    const int up = ((to - from) % 12 + 12) % 12;
    if (up == 0) return 0;
    return up <= 6 ? 1 : -1;
}

}  // namespace

ChartRules RulesFor(ChartDifficulty difficulty) {
    switch (difficulty) {
        case ChartDifficulty::Easy:
            return {0.45f, 2};
        case ChartDifficulty::Normal:
            return {0.3f, 3};
        case ChartDifficulty::Hard:
            break;
    }
    return {0, 4};
}

std::string_view ChartDifficultyName(ChartDifficulty difficulty) {
    static constexpr std::array<std::string_view, 3> kNames = {"Easy", "Normal", "Hard"};
    // The names must stand in the order of the enum's numbers; a value outside them makes at()
    // throw.
    return kNames.at(static_cast<size_t>(difficulty));
}

std::optional<ChartDifficulty> ChartDifficultyFromInt(int value) {
    if (value < 0 || value > static_cast<int>(ChartDifficulty::Hard)) return std::nullopt;
    return static_cast<ChartDifficulty>(value);
}

std::optional<int> PitchAt(const std::vector<ChromaFrame>& chromas, float time) {
    const auto after =
        std::upper_bound(chromas.begin(), chromas.end(), time,
                         [](float t, const ChromaFrame& frame) { return t < frame.timestamp; });
    if (after == chromas.begin()) return std::nullopt;
    const ChromaFrame& frame = *std::prev(after);
    // A frame includes its start but not its end: one at 2.0 with length 0.5 holds 2.0 but not
    // 2.5.
    if (time >= frame.timestamp + frame.length) return std::nullopt;
    return frame.note;
}

std::vector<NoteData> MakeChart(const AnalysisTracks& tracks, ChartDifficulty difficulty) {
    const ChartRules rules = RulesFor(difficulty);
    // Four changes per second, as on Hard, means at least 0.25 s between changes.
    const float changeGap = 1 / rules.maxLaneChangesPerSecond;
    std::vector<NoteData> notes;
    int lane = kChartStartLane;
    std::optional<int> lastPitch;
    // Starting one gap before zero keeps the limit from holding back the first change.
    float lastChange = -changeGap;
    for (size_t i : KeepApart(tracks, rules.minGap)) {
        const float time = tracks.onsets[i].timestamp;
        const std::optional<int> pitch = PitchAt(tracks.chromas, time);
        if (pitch && lastPitch && time - lastChange >= changeGap - kGapSlack) {
            const int walked = std::clamp(lane + Direction(*lastPitch, *pitch), 0, kChartLanes - 1);
            // At an outer lane the clamp can leave the lane as it was. That does not count as a
            // change, so it does not delay the next one.
            if (walked != lane) {
                lane = walked;
                lastChange = time;
            }
        }
        // Updated even when the lane was held, so each note is compared with the last pitched
        // note, not with the last lane change. Notes without a pitch leave it alone.
        if (pitch) lastPitch = pitch;
        NoteData note;
        const int index = static_cast<int>(notes.size());
        note.timeAppear = time;
        note.nodeID = index;
        note.noteOrder = index;
        note.numberNoteID = index;
        note.stringIndex = lane;
        notes.push_back(note);
    }
    return notes;
}

}  // namespace ownsongs
