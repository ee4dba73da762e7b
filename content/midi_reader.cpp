/*
 * Parses a note file in one forward pass over its bytes. ReadFile takes the header first, then
 * walks the chunks and gives the body of each MTrk chunk to ReadTrack, which picks the channel or
 * meta event reader by the status byte. They share ByteCursor, which knows where its window lies
 * in the file, so a failure deep inside a chunk still reports a file offset. The first failure
 * ends the read, and a partly read file is never returned.
 */
#include "content/midi_reader.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace Kivomar::ContentReader {
namespace {

// Thrown inside this file only; ReadMidiFile turns it into an error result. Every read checks
// its bounds, so a lying length can only ever end in one of these.
struct MalformedMidi {
    std::string message;
};

std::string Hex(std::uint8_t byte) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", byte);
    return text;
}

// Being noreturn lets a function such as ReadVariableLength end in Fail without returning a value.
[[noreturn]] void Fail(size_t offset, std::string_view what) {
    throw MalformedMidi{"at byte " + std::to_string(offset) + ": " + std::string(what)};
}

// Reads big-endian fields from a window of the file; offsets in messages are file offsets.
class ByteCursor {
  public:
    // fileOffset is where the window starts in the file. A nested cursor counts its own position
    // from 0, so a wrong value here would shift the offsets in its messages.
    ByteCursor(std::span<const std::uint8_t> bytes, size_t fileOffset)
        : bytes_(bytes), fileOffset_(fileOffset) {}

    bool AtEnd() const { return position_ == bytes_.size(); }
    size_t Remaining() const { return bytes_.size() - position_; }
    size_t Offset() const { return fileOffset_ + position_; }

    std::uint8_t Peek(std::string_view what) const {
        if (AtEnd()) Fail(Offset(), "truncated: " + std::string(what) + " is missing");
        return bytes_[position_];
    }
    std::uint8_t ReadByte(std::string_view what) {
        std::uint8_t byte = Peek(what);
        ++position_;
        return byte;
    }
    // byteCount must be at most 4, or the leading bytes are shifted out of the 32-bit value.
    std::uint32_t ReadBigEndian(int byteCount, std::string_view what) {
        std::span<const std::uint8_t> field = ReadBytes(byteCount, what);
        std::uint32_t value = 0;
        for (std::uint8_t byte : field)
            value = (value << 8) | byte;
        return value;
    }
    std::span<const std::uint8_t> ReadBytes(std::uint64_t count, std::string_view what) {
        // Comparing with what remains, rather than adding count to the position, cannot overflow
        // however large the count is. The position therefore never passes the end, which AtEnd and
        // Remaining rely on.
        if (count > Remaining()) {
            Fail(Offset(), std::string(what) + " needs " + std::to_string(count) +
                               " bytes but only " + std::to_string(Remaining()) + " remain");
        }
        std::span<const std::uint8_t> field = bytes_.subspan(position_, count);
        position_ += count;
        return field;
    }
    // Standard MIDI variable-length number: 7 bits per byte, at most 4 bytes.
    std::uint32_t ReadVariableLength(std::string_view what) {
        // Taken before the loop so that the message points at the number's first byte, not past
        // its fourth.
        size_t start = Offset();
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            std::uint8_t byte = ReadByte(what);
            // The high bit only says that another byte follows. The bytes 0x81 0x48 give 1, then 1
            // * 128 + 72 = 200.
            value = (value << 7) | (byte & 0x7F);
            if ((byte & 0x80) == 0) return value;
        }
        Fail(start, std::string(what) + " is a variable-length number longer than 4 bytes");
    }

  private:
    std::span<const std::uint8_t> bytes_;
    size_t fileOffset_;
    size_t position_ = 0;
};

// Fills in the tick fields of the header and returns the time format, which the caller has to
// store. The top bit of the division chooses between the two forms.
MidiTimeFormat ReadDivision(std::uint16_t division, size_t offset, MidiHeader& header) {
    if ((division & 0x8000) == 0) {
        if (division == 0) Fail(offset, "the time division is 0 ticks per quarter note");
        header.ticksPerQuarterNote = division;
        return MidiTimeFormat::TicksPerBeat;
    }
    // The high byte holds the frame rate as a negative number. For 0xE728 it is 0xE7, or -25,
    // giving 25 frames per second, and the low byte 0x28 gives 40 ticks per frame.
    int frames = -static_cast<std::int8_t>(division >> 8);
    header.ticksPerFrame = division & 0xFF;
    switch (frames) {
        case 24:
        case 25:
        case 30:
            header.framesPerSecond = static_cast<float>(frames);
            break;
        case 29:
            header.framesPerSecond = 30000.0f / 1001.0f;
            break;
        default:
            Fail(offset, "SMPTE rate of " + std::to_string(frames) + " frames per second");
    }
    // Zero would make the ticks per second 0, and TempoMap divides by that.
    if (header.ticksPerFrame == 0) Fail(offset, "SMPTE division with 0 ticks per frame");
    return MidiTimeFormat::FramesPerSecond;
}

MidiHeader ReadHeader(ByteCursor& cursor) {
    std::span<const std::uint8_t> magic = cursor.ReadBytes(4, "the MThd magic");
    if (std::string_view(reinterpret_cast<const char*>(magic.data()), 4) != "MThd") {
        Fail(0, "not a MIDI file (it does not start with MThd)");
    }
    std::uint32_t length = cursor.ReadBigEndian(4, "the header length");
    if (length < 6) Fail(4, "header length " + std::to_string(length) + " is shorter than 6");
    // The fields get a cursor of their own, starting at byte 8 after the magic and the length. A
    // header longer than 6 bytes is consumed whole, so the chunks are still found right behind it.
    ByteCursor fields(cursor.ReadBytes(length, "the header"), 8);

    MidiHeader header;
    std::uint16_t format = fields.ReadBigEndian(2, "the format");
    // Checked before the cast, so that the enum only holds one of its named values.
    if (format > 2) Fail(8, "unknown format " + std::to_string(format));
    header.format = static_cast<MidiFormat>(format);
    header.trackCount = fields.ReadBigEndian(2, "the track count");
    if (header.format == MidiFormat::SingleTrack && header.trackCount != 1) {
        Fail(10, "format 0 file declares " + std::to_string(header.trackCount) + " tracks");
    }
    header.timeFormat = ReadDivision(fields.ReadBigEndian(2, "the division"), 12, header);
    return header;
}

// Data bytes have a clear top bit, so the values handed on are 0 to 127. CollectNotes depends on
// that range when it builds its keys.
std::uint8_t ReadDataByte(ByteCursor& cursor) {
    size_t offset = cursor.Offset();
    std::uint8_t byte = cursor.ReadByte("a channel event's data byte");
    if (byte & 0x80) Fail(offset, "expected a data byte, found status " + Hex(byte));
    return byte;
}

// Needs a status from 0x80 to 0xEF, which ReadTrack ensures. Status 0x93 splits into type 9, a
// note-on, and channel 3.
MidiChannelEvent ReadChannelEvent(std::uint8_t status, ByteCursor& cursor) {
    MidiChannelEvent event;
    event.type = static_cast<MidiChannelEventType>(status >> 4);
    event.channel = status & 0x0F;
    event.data1 = ReadDataByte(cursor);
    // These two types carry a single data byte. Reading a second would swallow the next event's
    // delta time.
    bool oneDataByte = event.type == MidiChannelEventType::ProgramChange ||
                       event.type == MidiChannelEventType::ChannelAftertouch;
    if (!oneDataByte) event.data2 = ReadDataByte(cursor);
    return event;
}

// Has to run before the payload is indexed, since the length comes from the file and may be
// shorter than the type calls for.
void ExpectLength(std::span<const std::uint8_t> payload, size_t length, size_t offset,
                  std::string_view what) {
    if (payload.size() != length) {
        Fail(offset, std::string(what) + " meta event of " + std::to_string(payload.size()) +
                         " bytes instead of " + std::to_string(length));
    }
}

MidiEventBody ReadMetaEvent(ByteCursor& cursor) {
    size_t offset = cursor.Offset();
    std::uint8_t type = cursor.ReadByte("the meta event type");
    std::uint32_t length = cursor.ReadVariableLength("the meta event length");
    // The payload is consumed before the type is looked at, so the cursor stands at the next delta
    // time even for types that are not decoded.
    std::span<const std::uint8_t> payload = cursor.ReadBytes(length, "the meta event");
    switch (type) {
        case 0x2F:
            return MidiEndOfTrack{};
        case 0x51: {
            ExpectLength(payload, 3, offset, "tempo");
            // Three bytes, highest first: 07 A1 20 is 500000 microseconds, which is 120 beats per
            // minute.
            std::uint32_t tempo = (payload[0] << 16) | (payload[1] << 8) | payload[2];
            if (tempo == 0) Fail(offset, "tempo of 0 microseconds per quarter note");
            return MidiTempo{tempo};
        }
        case 0x58:
            ExpectLength(payload, 4, offset, "time signature");
            return MidiTimeSignature{payload[0], payload[1], payload[2], payload[3]};
        case 0x59:
            ExpectLength(payload, 2, offset, "key signature");
            return MidiKeySignature{static_cast<std::int8_t>(payload[0]), payload[1] != 0};
        default:
            if (type >= 0x01 && type <= 0x0F) {
                // The text is copied, so the finished MidiFile does not point into the caller's
                // bytes.
                return MidiText{type, std::string(payload.begin(), payload.end())};
            }
            return MidiOtherMeta{type};
    }
}

// Takes the cursor by value because it covers just this chunk; the caller's cursor has already
// moved past it.
MidiTrack ReadTrack(ByteCursor cursor) {
    MidiTrack track;
    std::uint64_t tick = 0;
    // Collects the deltas of skipped sysex events. A sysex after 10 ticks and a note 5 ticks later
    // give the note a deltaTime of 15.
    std::uint64_t pendingDelta = 0;
    // Kept across meta and sysex events: writers in the wild rely on it, and it is harmless.
    std::uint8_t runningStatus = 0;
    while (!cursor.AtEnd()) {
        std::uint32_t delta = cursor.ReadVariableLength("a delta time");
        tick += delta;
        pendingDelta += delta;
        size_t statusOffset = cursor.Offset();
        // Only peeked at, because under running status this byte is already the event's first data
        // byte and must be left for ReadChannelEvent.
        std::uint8_t status = cursor.Peek("an event after its delta time");
        if (status & 0x80) {
            cursor.ReadByte("the status byte");
        } else if (runningStatus == 0) {
            // 0 can stand for "none yet" because a real status byte has its top bit set.
            Fail(statusOffset, "data byte " + Hex(status) + " with no running status");
        } else {
            status = runningStatus;
        }

        MidiEventBody body;
        if (status < 0xF0) {
            // Only channel statuses are remembered, so a meta or sysex status is never repeated by
            // a data byte.
            runningStatus = status;
            body = ReadChannelEvent(status, cursor);
        } else if (status == 0xFF) {
            body = ReadMetaEvent(cursor);
        } else if (status == 0xF0 || status == 0xF7) {
            cursor.ReadBytes(cursor.ReadVariableLength("the sysex length"), "the sysex event");
            // Skips the reset of pendingDelta below, which is what carries the sysex delta over to
            // the next event.
            continue;
        } else {
            Fail(statusOffset, "status byte " + Hex(status) + " is not allowed in a track");
        }
        track.events.push_back(MidiEvent{pendingDelta, tick, std::move(body)});
        pendingDelta = 0;
        // Bytes after the end of track belong to no event; they are ignored.
        if (std::holds_alternative<MidiEndOfTrack>(track.events.back().body)) break;
    }
    track.endTick = tick;
    return track;
}

MidiFile ReadFile(std::span<const std::uint8_t> bytes) {
    ByteCursor cursor(bytes, 0);
    MidiFile file;
    file.header = ReadHeader(cursor);
    // Counts the MTrk chunks read, not all chunks. Once the promised number is reached, whatever
    // follows in the file is not looked at.
    while (file.tracks.size() < file.header.trackCount) {
        if (cursor.AtEnd()) {
            Fail(cursor.Offset(), "the header promises " + std::to_string(file.header.trackCount) +
                                      " tracks but the file holds " +
                                      std::to_string(file.tracks.size()));
        }
        size_t chunkOffset = cursor.Offset();
        std::span<const std::uint8_t> id = cursor.ReadBytes(4, "a chunk id");
        std::uint32_t length = cursor.ReadBigEndian(4, "a chunk length");
        // The chunk body starts 8 bytes after the chunk itself, past its id and length. Taking it
        // whole keeps the next chunk in step even when ReadTrack stops early at an end-of-track
        // event.
        ByteCursor chunk(
            cursor.ReadBytes(length, "the chunk at byte " + std::to_string(chunkOffset)),
            chunkOffset + 8);
        // Chunks of other kinds are allowed by the format and carry nothing for us.
        if (std::string_view(reinterpret_cast<const char*>(id.data()), 4) == "MTrk") {
            file.tracks.push_back(ReadTrack(chunk));
        }
    }
    return file;
}

}  // namespace

engine::Result<MidiFile> ReadMidiFile(std::span<const std::uint8_t> bytes) {
    try {
        return ReadFile(bytes);
    } catch (const MalformedMidi& malformed) {
        return engine::Error{malformed.message};
    }
}

}  // namespace Kivomar::ContentReader
