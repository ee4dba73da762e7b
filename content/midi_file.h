#pragma once
// The content of a Standard MIDI File as read from a note file: its header and its tracks of
// timed events. Sysex events are skipped when reading, so they never appear here.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace Kivomar::ContentReader {

enum class MidiFormat : std::uint16_t { SingleTrack = 0, MultiTrack = 1, MultiSong = 2 };

enum class MidiTimeFormat { TicksPerBeat, FramesPerSecond };

struct MidiHeader {
    MidiFormat format = MidiFormat::SingleTrack;
    MidiTimeFormat timeFormat = MidiTimeFormat::TicksPerBeat;
    std::uint16_t ticksPerQuarterNote = 0;  // TicksPerBeat only
    float framesPerSecond = 0;              // FramesPerSecond only; 29.97 for drop-frame
    std::uint8_t ticksPerFrame = 0;         // FramesPerSecond only
    std::uint16_t trackCount = 0;
};

// Values are the status nibble of the channel message.
enum class MidiChannelEventType : std::uint8_t {
    NoteOff = 0x8,
    NoteOn = 0x9,
    NoteAftertouch = 0xA,
    Controller = 0xB,
    ProgramChange = 0xC,
    ChannelAftertouch = 0xD,
    PitchBend = 0xE,
};

struct MidiChannelEvent {
    MidiChannelEventType type = MidiChannelEventType::NoteOn;
    std::uint8_t channel = 0;
    std::uint8_t data1 = 0;  // key, controller, program, pressure or pitch-bend low bits
    std::uint8_t data2 = 0;  // velocity, value, pressure or pitch-bend high bits; 0 if unused
};

struct MidiTempo {
    std::uint32_t microsecondsPerQuarterNote = 500000;
};

struct MidiTimeSignature {
    std::uint8_t numerator = 4;
    std::uint8_t denominatorPower = 2;  // the denominator is 2 to this power
    std::uint8_t clocksPerClick = 24;
    std::uint8_t thirtySecondsPerQuarter = 8;
};

struct MidiKeySignature {
    std::int8_t sharpsOrFlats = 0;  // negative: flats
    bool minor = false;
};

// Meta types whose payload is text (text, copyright, track name, lyric, marker, ...).
struct MidiText {
    std::uint8_t metaType = 0x01;
    std::string text;
};

struct MidiEndOfTrack {};

// Any meta event without a typed form above; its payload is dropped.
struct MidiOtherMeta {
    std::uint8_t metaType = 0;
};

inline constexpr std::uint8_t kMidiTrackNameMeta = 0x03;

using MidiEventBody = std::variant<MidiChannelEvent, MidiTempo, MidiTimeSignature, MidiKeySignature,
                                   MidiText, MidiEndOfTrack, MidiOtherMeta>;

struct MidiEvent {
    std::uint64_t deltaTime = 0;  // ticks since the previous event (skipped sysex included)
    std::uint64_t tick = 0;       // ticks since the start of the track
    MidiEventBody body;
};

struct MidiTrack {
    std::vector<MidiEvent> events;
    std::uint64_t endTick = 0;  // tick of the end-of-track event, or of the last event
};

struct MidiFile {
    MidiHeader header;
    std::vector<MidiTrack> tracks;
};

}  // namespace Kivomar::ContentReader
