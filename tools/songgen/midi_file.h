#pragma once
// A Standard MIDI File writer: format 1, ticks per quarter note, one chunk per track.
// Events at the same tick keep a fixed order (note-offs, meta, controls, note-ons), so a
// note that ends where the next one starts never cuts the new one off.

#include <cstdint>
#include <string_view>
#include <vector>

namespace tools::midi {

constexpr int kDrumChannel = 9;

class Track {
  public:
    void AddName(uint32_t tick, std::string_view name);
    void AddTempo(uint32_t tick, double beatsPerMinute);
    void AddTimeSignature(uint32_t tick, int beatsPerBar, int beatUnit);
    // `fifths` < 0 counts flats; `minor` picks the minor key of that signature.
    void AddKeySignature(uint32_t tick, int fifths, bool minor);
    void AddProgram(uint32_t tick, int channel, int program);
    void AddController(uint32_t tick, int channel, int controller, int value);
    void AddNote(uint32_t tick, uint32_t length, int channel, int key, int velocity);
    // The end-of-track marker goes at the later of this tick and the last event.
    void SetEnd(uint32_t tick) { endTick_ = tick; }

    // The chunk body: events sorted by tick and class, delta times, end of track.
    std::vector<uint8_t> Encode() const;

  private:
    struct Event {
        uint32_t tick;
        int order;     // position among events at the same tick
        int sequence;  // insertion order, breaks the remaining ties
        std::vector<uint8_t> bytes;
    };
    void Add(uint32_t tick, int order, std::vector<uint8_t> bytes);
    void AddMeta(uint32_t tick, uint8_t type, std::vector<uint8_t> data);

    std::vector<Event> events_;
    uint32_t endTick_ = 0;
};

std::vector<uint8_t> EncodeFile(const std::vector<Track>& tracks, int ticksPerQuarter);

}  // namespace tools::midi
