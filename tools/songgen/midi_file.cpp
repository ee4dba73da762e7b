/*
 * Turns timed musical events into the bytes of a Standard MIDI File. The Track adders build
 * finished messages and hand them to Add with an absolute tick, a class from Order and a running
 * number, so calls may come in any tick order. Sorting and the change to delta times wait until
 * Encode, which leaves the track untouched and can be repeated. EncodeFile then puts a length in
 * front of each encoded body.
 */
#include "tools/songgen/midi_file.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace tools::midi {
namespace {

enum Order { kNoteOff = 0, kMeta = 1, kControl = 2, kNoteOn = 3 };

// Seven bits per byte, most significant group first, with the high bit set on every byte but the
// last. The loop meets the low group first, so the groups are written out backwards: 480 gives
// 0x60 then 0x03 and is stored as 83 60. Zero still yields one byte.
void PutVariableLength(std::vector<uint8_t>& out, uint32_t value) {
    uint8_t groups[5];
    int count = 0;
    do {
        groups[count++] = value & 0x7F;
        value >>= 7;
    } while (value != 0);
    while (count > 1)
        out.push_back(groups[--count] | 0x80);
    out.push_back(groups[0]);
}

void PutBigEndian(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i)
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

uint8_t Data7(int value) {
    assert(value >= 0 && value < 128 && "MIDI data bytes are 0..127");
    return static_cast<uint8_t>(value);
}

uint8_t Status(int kind, int channel) {
    assert(channel >= 0 && channel < 16 && "MIDI channels are 0..15");
    return static_cast<uint8_t>(kind | channel);
}

}  // namespace

void Track::Add(uint32_t tick, int order, std::vector<uint8_t> bytes) {
    events_.push_back({tick, order, static_cast<int>(events_.size()), std::move(bytes)});
}

void Track::AddMeta(uint32_t tick, uint8_t type, std::vector<uint8_t> data) {
    std::vector<uint8_t> bytes{0xFF, type};
    PutVariableLength(bytes, static_cast<uint32_t>(data.size()));
    bytes.insert(bytes.end(), data.begin(), data.end());
    Add(tick, kMeta, std::move(bytes));
}

void Track::AddName(uint32_t tick, std::string_view name) {
    AddMeta(tick, 0x03, std::vector<uint8_t>(name.begin(), name.end()));
}

// The file stores microseconds per quarter note in three bytes: 96 beats per minute gives 625000,
// or 09 89 68.
void Track::AddTempo(uint32_t tick, double beatsPerMinute) {
    auto micros = static_cast<uint32_t>(std::lround(60'000'000.0 / beatsPerMinute));
    std::vector<uint8_t> data;
    PutBigEndian(data, micros, 3);
    AddMeta(tick, 0x51, std::move(data));
}

void Track::AddTimeSignature(uint32_t tick, int beatsPerBar, int beatUnit) {
    int power = 0;
    // The beat unit is stored as a power of two: 4 becomes 2, 8 becomes 3.
    while ((1 << power) < beatUnit)
        ++power;
    AddMeta(tick, 0x58, {Data7(beatsPerBar), Data7(power), 24, 8});
}

void Track::AddKeySignature(uint32_t tick, int fifths, bool minor) {
    assert(fifths >= -7 && fifths <= 7 && "a key signature has at most 7 sharps or flats");
    AddMeta(tick, 0x59,
            {static_cast<uint8_t>(static_cast<int8_t>(fifths)), minor ? uint8_t{1} : uint8_t{0}});
}

void Track::AddProgram(uint32_t tick, int channel, int program) {
    Add(tick, kControl, {Status(0xC0, channel), Data7(program)});
}

void Track::AddController(uint32_t tick, int channel, int controller, int value) {
    Add(tick, kControl, {Status(0xB0, channel), Data7(controller), Data7(value)});
}

// A zero length would sort the note-off ahead of its own note-on and leave the key sounding; a
// note-on with velocity 0 means note-off in MIDI.
void Track::AddNote(uint32_t tick, uint32_t length, int channel, int key, int velocity) {
    assert(length > 0 && velocity > 0 && "a note needs a length and a non-zero velocity");
    Add(tick, kNoteOn, {Status(0x90, channel), Data7(key), Data7(velocity)});
    Add(tick + length, kNoteOff, {Status(0x80, channel), Data7(key), 0});
}

std::vector<uint8_t> Track::Encode() const {
    std::vector<const Event*> sorted;
    sorted.reserve(events_.size());
    for (const Event& event : events_)
        sorted.push_back(&event);
    // std::sort is not stable, so the sequence number is what makes the output repeatable.
    std::sort(sorted.begin(), sorted.end(), [](const Event* a, const Event* b) {
        if (a->tick != b->tick) return a->tick < b->tick;
        if (a->order != b->order) return a->order < b->order;
        return a->sequence < b->sequence;
    });
    std::vector<uint8_t> out;
    uint32_t now = 0;
    for (const Event* event : sorted) {
        PutVariableLength(out, event->tick - now);
        now = event->tick;
        out.insert(out.end(), event->bytes.begin(), event->bytes.end());
    }
    // Taking the later tick keeps the unsigned subtraction from wrapping when endTick_ lies before
    // the last event.
    PutVariableLength(out, std::max(endTick_, now) - now);
    out.insert(out.end(), {0xFF, 0x2F, 0x00});
    return out;
}

std::vector<uint8_t> EncodeFile(const std::vector<Track>& tracks, int ticksPerQuarter) {
    std::vector<uint8_t> out{'M', 'T', 'h', 'd'};
    PutBigEndian(out, 6, 4);
    PutBigEndian(out, 1, 2);
    PutBigEndian(out, static_cast<uint32_t>(tracks.size()), 2);
    PutBigEndian(out, static_cast<uint32_t>(ticksPerQuarter), 2);
    for (const Track& track : tracks) {
        // The body is encoded first because its byte count precedes it in the chunk.
        std::vector<uint8_t> body = track.Encode();
        out.insert(out.end(), {'M', 'T', 'r', 'k'});
        PutBigEndian(out, static_cast<uint32_t>(body.size()), 4);
        out.insert(out.end(), body.begin(), body.end());
    }
    return out;
}

}  // namespace tools::midi
