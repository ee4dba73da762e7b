/*
 * Converts ticks to seconds through a list of segments, each holding its start tick, its start in
 * seconds and its seconds per tick. The constructor gathers the tempo changes of all the song's
 * tracks, sorts them and appends them through AddTempo. SecondsAt then finds the segment a tick
 * falls in and extends it linearly.
 */
#include "content/tempo_map.h"

#include <algorithm>
#include <cassert>

namespace Kivomar::ContentReader {
namespace {

constexpr std::uint32_t kDefaultMicrosecondsPerQuarterNote = 500000;  // 120 bpm

struct TempoChange {
    std::uint64_t tick;
    std::uint32_t microsecondsPerQuarterNote;
};

std::vector<TempoChange> TempoChangesInTickOrder(std::span<const MidiTrack* const> tracks) {
    std::vector<TempoChange> changes;
    for (const MidiTrack* track : tracks) {
        for (const MidiEvent& event : track->events) {
            if (const auto* tempo = std::get_if<MidiTempo>(&event.body)) {
                changes.push_back({event.tick, tempo->microsecondsPerQuarterNote});
            }
        }
    }
    // Stable: of two changes on one tick, the later one in the file wins.
    std::stable_sort(changes.begin(), changes.end(),
                     [](const TempoChange& a, const TempoChange& b) { return a.tick < b.tick; });
    return changes;
}

}  // namespace

TempoMap::TempoMap(const MidiFile& file, std::span<const MidiTrack* const> songTracks)
    : ticksPerQuarterNote_(file.header.ticksPerQuarterNote) {
    std::vector<TempoChange> changes = TempoChangesInTickOrder(songTracks);
    if (!changes.empty()) {
        // Microseconds in a minute over those in a beat: 60e6 / 500000 = 120.
        firstBeatsPerMinute_ =
            static_cast<float>(60e6 / changes.front().microsecondsPerQuarterNote);
    }
    if (file.header.timeFormat == MidiTimeFormat::FramesPerSecond) {
        // Frame-based ticks are absolute time; tempo events do not stretch them.
        double ticksPerSecond = double{file.header.framesPerSecond} * file.header.ticksPerFrame;
        // At 25 frames per second and 40 ticks per frame, a tick lasts 1 / 1000 s. One segment
        // covers the song.
        segments_.push_back({0, 0.0, 1.0 / ticksPerSecond});
        return;
    }
    assert(ticksPerQuarterNote_ > 0 && "TempoMap needs a header the reader accepted");
    // Starting at tick 0 ensures that SecondsAt finds a segment for every tick.
    segments_.push_back({0, 0.0, kDefaultMicrosecondsPerQuarterNote / 1e6 / ticksPerQuarterNote_});
    for (const TempoChange& change : changes)
        AddTempo(change.tick, change.microsecondsPerQuarterNote);
}

// Ticks must arrive in ascending order. A change on the last segment's tick replaces its tempo
// instead of adding an empty segment.
void TempoMap::AddTempo(std::uint64_t tick, std::uint32_t microsecondsPerQuarterNote) {
    double secondsPerTick = microsecondsPerQuarterNote / 1e6 / ticksPerQuarterNote_;
    if (segments_.back().tick == tick) {
        segments_.back().secondsPerTick = secondsPerTick;
        return;
    }
    // SecondsAt runs before the push, so the new segment starts where the old tempo has led.
    segments_.push_back({tick, SecondsAt(tick), secondsPerTick});
}

double TempoMap::SecondsAt(std::uint64_t tick) const {
    auto after = std::upper_bound(segments_.begin(), segments_.end(), tick,
                                  [](std::uint64_t t, const Segment& s) { return t < s.tick; });
    const Segment& segment = *std::prev(after);
    // With 480 ticks per quarter note and a change to 1000000 microseconds at tick 960, that
    // segment starts at 1.0 s, and tick 1440 falls at 2.0 s.
    return segment.seconds + static_cast<double>(tick - segment.tick) * segment.secondsPerTick;
}

}  // namespace Kivomar::ContentReader
