#pragma once
// Converts ticks to seconds for one song: through its tempo changes when the file counts ticks
// per quarter note, at a fixed rate when it counts SMPTE frames.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "content/midi_file.h"

namespace Kivomar::ContentReader {

class TempoMap {
  public:
    // `songTracks` are the tracks whose tempo events make up the map.
    TempoMap(const MidiFile& file, std::span<const MidiTrack* const> songTracks);

    double SecondsAt(std::uint64_t tick) const;
    // The earliest tempo event in beats per minute; empty when the song has none.
    std::optional<float> FirstBeatsPerMinute() const { return firstBeatsPerMinute_; }

  private:
    struct Segment {
        std::uint64_t tick;
        double seconds;
        double secondsPerTick;
    };
    void AddTempo(std::uint64_t tick, std::uint32_t microsecondsPerQuarterNote);

    std::uint16_t ticksPerQuarterNote_ = 0;
    std::vector<Segment> segments_;  // ascending tick, the first at tick 0
    std::optional<float> firstBeatsPerMinute_;
};

}  // namespace Kivomar::ContentReader
