/*
 * Builds small MIDI files in memory and checks the structure that ReadMidiFile makes of them. The
 * byte helpers assemble header and track chunks, the reader returns a Result, and both tests
 * assert success before they look at the header or at typed event bodies. One file uses a
 * beat-based division and mixes several kinds of event, the other a frame-based division.
 */
#include "content/midi_reader.h"

#include <gtest/gtest.h>

#include "tests/content/midi_bytes.h"

namespace Kivomar::ContentReader {
namespace {

using testing::MidiBytes;
using testing::TrackBytes;

TEST(MidiReader, ReadsTypedEventsWithDeltaAndAbsoluteTicks) {
    auto bytes = MidiBytes(1, 96,
                           {TrackBytes()
                                .Name("Conductor")
                                .Tempo(0, 400000)
                                .Raw(0, {0xFF, 0x58, 0x04, 6, 3, 36, 8})
                                .Raw(0, {0xFF, 0x59, 0x02, 0xFD, 0x01})
                                .Raw(10, {0xF0, 0x01, 0xF7})
                                .Raw(5, {0xC2, 7})
                                .Raw(0, {0xE2, 0x00, 0x40})
                                .Raw(1, {0xD2, 90})
                                .Raw(0, {0xFF, 0x7F, 0x01, 0x00})
                                .End(4)});
    engine::Result<MidiFile> file = ReadMidiFile(bytes);
    ASSERT_TRUE(file) << file.error();
    EXPECT_EQ(file.value().header.format, MidiFormat::MultiTrack);
    EXPECT_EQ(file.value().header.timeFormat, MidiTimeFormat::TicksPerBeat);
    EXPECT_EQ(file.value().header.ticksPerQuarterNote, 96);
    ASSERT_EQ(file.value().tracks.size(), 1u);

    const MidiTrack& track = file.value().tracks[0];
    // Ten events go in and nine come out. The size is asserted first because the fixed indexes
    // below rely on it.
    ASSERT_EQ(track.events.size(), 9u);  // the sysex is gone
    EXPECT_EQ(std::get<MidiText>(track.events[0].body).text, "Conductor");
    EXPECT_EQ(std::get<MidiTempo>(track.events[1].body).microsecondsPerQuarterNote, 400000u);
    EXPECT_EQ(std::get<MidiTimeSignature>(track.events[2].body).numerator, 6);
    // The denominator is kept as a power of two: 3 means 2^3 = 8, so this is 6/8.
    EXPECT_EQ(std::get<MidiTimeSignature>(track.events[2].body).denominatorPower, 3);
    // The byte 0xFD is signed: 253 - 256 = -3, three flats.
    EXPECT_EQ(std::get<MidiKeySignature>(track.events[3].body).sharpsOrFlats, -3);
    EXPECT_TRUE(std::get<MidiKeySignature>(track.events[3].body).minor);

    const MidiEvent& program = track.events[4];
    EXPECT_EQ(program.deltaTime, 15u);  // the skipped sysex's 10 ticks plus its own 5
    EXPECT_EQ(program.tick, 15u);
    const auto& change = std::get<MidiChannelEvent>(program.body);
    EXPECT_EQ(change.type, MidiChannelEventType::ProgramChange);
    EXPECT_EQ(change.channel, 2);
    EXPECT_EQ(change.data1, 7);
    EXPECT_EQ(std::get<MidiChannelEvent>(track.events[5].body).type,
              MidiChannelEventType::PitchBend);
    EXPECT_EQ(std::get<MidiChannelEvent>(track.events[6].body).data1, 90);
    EXPECT_EQ(std::get<MidiOtherMeta>(track.events[7].body).metaType, 0x7F);
    EXPECT_TRUE(std::holds_alternative<MidiEndOfTrack>(track.events[8].body));
    // The deltas add up to 10 + 5 + 1 + 4 = 20, the skipped sysex included.
    EXPECT_EQ(track.endTick, 20u);
}

TEST(MidiReader, ReadsSmpteDivision) {
    // A division with its top bit set is two bytes: 0xE2 is -30 as a signed byte, so 30 frames per
    // second, and 0x50 is 80 ticks per frame.
    engine::Result<MidiFile> file = ReadMidiFile(MidiBytes(0, 0xE250, {TrackBytes().End()}));
    ASSERT_TRUE(file) << file.error();
    EXPECT_EQ(file.value().header.timeFormat, MidiTimeFormat::FramesPerSecond);
    EXPECT_FLOAT_EQ(file.value().header.framesPerSecond, 30.0f);
    EXPECT_EQ(file.value().header.ticksPerFrame, 80);
}

}  // namespace
}  // namespace Kivomar::ContentReader
