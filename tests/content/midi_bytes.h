/*
 * Assembles MIDI files from the inside out: events are appended to a track's byte buffer, the
 * buffer is wrapped in a chunk with its length, and chunks are joined behind a header. The track
 * methods return the track itself, so calls chain in file order. Events are not checked or
 * completed, which lets a test spell out malformed input as easily as valid input.
 */
#pragma once
// Writes Standard MIDI File bytes by hand, so each test shows the exact file it decodes.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace Kivomar::ContentReader::testing {

using Bytes = std::vector<std::uint8_t>;

// Splits the value into 7-bit groups, lowest first, then writes them in reverse with the top bit
// set on all but the last byte. 200 gives groups 0x48 and 0x01, written as 0x81 0x48. Four groups
// hold 28 bits, so higher bits are dropped.
inline void AppendVariableLength(Bytes& out, std::uint32_t value) {
    std::uint8_t groups[4];
    int count = 0;
    do {
        groups[count++] = value & 0x7F;
        value >>= 7;
    } while (value != 0 && count < 4);
    while (count-- > 0)
        out.push_back(groups[count] | (count > 0 ? 0x80 : 0));
}

// Writes the highest of the byteCount bytes first, so 480 in two bytes becomes 0x01 0xE0;
// push_back keeps just the low 8 bits of each shift.
inline void AppendBigEndian(Bytes& out, std::uint32_t value, int byteCount) {
    for (int shift = 8 * (byteCount - 1); shift >= 0; shift -= 8)
        out.push_back(value >> shift);
}

// The events of one MTrk chunk; every event starts with its delta time in ticks.
class TrackBytes {
  public:
    // The event bytes go in verbatim, so they must include their own status byte.
    TrackBytes& Raw(std::uint32_t delta, std::initializer_list<std::uint8_t> event) {
        AppendVariableLength(bytes_, delta);
        bytes_.insert(bytes_.end(), event);
        return *this;
    }
    TrackBytes& On(std::uint32_t delta, int channel, int key, int velocity = 100) {
        return Raw(delta, {Status(0x90, channel), Byte(key), Byte(velocity)});
    }
    TrackBytes& Off(std::uint32_t delta, int channel, int key) {
        return Raw(delta, {Status(0x80, channel), Byte(key), 0x40});
    }
    TrackBytes& Controller(std::uint32_t delta, int channel, int controller, int value) {
        return Raw(delta, {Status(0xB0, channel), Byte(controller), Byte(value)});
    }
    // The tempo takes three bytes, high to low: 500000 (120 beats a minute) becomes 07 A1 20.
    TrackBytes& Tempo(std::uint32_t delta, std::uint32_t microsecondsPerQuarterNote) {
        return Raw(delta,
                   {0xFF, 0x51, 0x03, Byte(microsecondsPerQuarterNote >> 16),
                    Byte(microsecondsPerQuarterNote >> 8), Byte(microsecondsPerQuarterNote)});
    }
    // The payload length is itself variable-length, so it is appended after the type instead of
    // being part of the fixed event bytes.
    TrackBytes& Meta(std::uint32_t delta, std::uint8_t type, std::string_view payload) {
        Raw(delta, {0xFF, type});
        AppendVariableLength(bytes_, static_cast<std::uint32_t>(payload.size()));
        bytes_.insert(bytes_.end(), payload.begin(), payload.end());
        return *this;
    }
    TrackBytes& Name(std::string_view name) { return Meta(0, 0x03, name); }
    // The end-of-track event is not added for the caller; a track without this call is written
    // without one.
    TrackBytes& End(std::uint32_t delta = 0) { return Raw(delta, {0xFF, 0x2F, 0x00}); }

    const Bytes& bytes() const { return bytes_; }

  private:
    // The channel fills the low four bits, so it must be 0 to 15: 0x90 with channel 9 gives 0x99.
    static std::uint8_t Status(int kind, int channel) { return Byte(kind | channel); }
    static std::uint8_t Byte(std::uint32_t value) { return static_cast<std::uint8_t>(value); }
    Bytes bytes_;
};

// The length counts the body alone, without the 8 bytes of id and length before it.
inline Bytes Chunk(std::string_view id, const Bytes& body) {
    Bytes out(id.begin(), id.end());
    AppendBigEndian(out, static_cast<std::uint32_t>(body.size()), 4);
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

inline Bytes HeaderChunk(int format, int trackCount, std::uint16_t division) {
    Bytes body;
    AppendBigEndian(body, format, 2);
    AppendBigEndian(body, trackCount, 2);
    AppendBigEndian(body, division, 2);
    return Chunk("MThd", body);
}

// A whole file whose header counts exactly the given tracks.
inline Bytes MidiBytes(int format, std::uint16_t division, const std::vector<TrackBytes>& tracks) {
    Bytes out = HeaderChunk(format, static_cast<int>(tracks.size()), division);
    for (const TrackBytes& track : tracks) {
        Bytes chunk = Chunk("MTrk", track.bytes());
        out.insert(out.end(), chunk.begin(), chunk.end());
    }
    return out;
}

// Joins pieces built separately, so a header may state a track count that differs from the chunks
// after it.
inline Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& part : parts)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

}  // namespace Kivomar::ContentReader::testing
