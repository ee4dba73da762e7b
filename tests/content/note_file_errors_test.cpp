/*
 * Feeds damaged and unusual MIDI bytes to NoteGeneration::GetNotes and checks which of its two
 * callbacks runs. A table of broken files drives one parameterised test, which wants a single
 * error with a known prefix and a telling fragment, and no notes. Two further tests pin the byte
 * offset given in an error and the oddities that must still be delivered. The results are read
 * straight after the call, so the callbacks have to run before GetNotes returns.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/note_generation.h"
#include "tests/content/midi_bytes.h"

namespace Kivomar::ContentReader {
namespace {

using testing::Bytes;
using testing::Chunk;
using testing::Concat;
using testing::HeaderChunk;
using testing::MidiBytes;
using testing::TrackBytes;

// One broken file. The name becomes part of the test's name, so it must be unique in the table and
// made of letters and digits; messagePart need only occur somewhere in the error.
struct BadFile {
    const char* name;
    Bytes file;
    const char* messagePart;
};

// Wraps a raw track body in a sound header and a chunk with the right length, so that a fault can
// only lie in the body. No end-of-track event is added; a caller that wants one puts it in the
// body.
Bytes OneTrack(const Bytes& trackBody) {
    return Concat({HeaderChunk(0, 1, 480), Chunk("MTrk", trackBody)});
}

// The rows run from the header through the chunks to single events. Some numbers in the messages
// come from the bytes: 0xE9 is -23 as a signed byte, hence the rate of 23, and the length FF FF FF
// 7F holds four groups of seven bits, 0x0FFFFFFF = 268435455. In the first huge-delta row that
// many ticks, at 960 a second, are about 279620 seconds, or 77 hours.
std::vector<BadFile> BadFiles() {
    return {
        {"Empty", {}, "the MThd magic needs 4 bytes"},
        {"WrongMagic", Concat({Bytes{'R', 'I', 'F', 'F'}, Bytes(10, 0)}), "not a MIDI file"},
        {"HeaderShorterThanSix", Chunk("MThd", Bytes{0, 0}), "header length 2 is shorter than 6"},
        {"HeaderLengthLies", Concat({Bytes{'M', 'T', 'h', 'd', 0, 0, 0, 6}, Bytes{0, 0}}),
         "the header needs 6 bytes but only 2 remain"},
        {"UnknownFormat", HeaderChunk(3, 1, 480), "unknown format 3"},
        {"FormatZeroWithTwoTracks", HeaderChunk(0, 2, 480), "format 0 file declares 2 tracks"},
        {"DivisionZero", MidiBytes(0, 0, {TrackBytes().End()}), "time division is 0"},
        {"SmpteRateUnknown", MidiBytes(0, 0xE928, {TrackBytes().End()}), "SMPTE rate of 23"},
        {"SmpteZeroTicksPerFrame", MidiBytes(0, 0xE700, {TrackBytes().End()}), "0 ticks per frame"},
        {"TrackCountLies",
         Concat({HeaderChunk(1, 3, 480), Chunk("MTrk", TrackBytes().End().bytes())}),
         "the header promises 3 tracks but the file holds 1"},
        {"ChunkLengthLies",
         Concat(
             {HeaderChunk(0, 1, 480), Bytes{'M', 'T', 'r', 'k', 0, 0, 0, 100, 0, 0xFF, 0x2F, 0}}),
         "needs 100 bytes but only 4 remain"},
        {"EventCutByItsChunk", OneTrack({0x00, 0x90, 60}),
         "a channel event's data byte is missing"},
        {"DeltaTimeNeverEnds", OneTrack({0xFF, 0xFF, 0xFF, 0xFF, 0x00}), "longer than 4 bytes"},
        {"DeltaTimeRunsOffTheChunk", OneTrack({0x80, 0x80}), "a delta time is missing"},
        {"DataByteWithoutRunningStatus", OneTrack({0x00, 60, 100}),
         "data byte 0x3C with no running status"},
        {"StatusWhereDataBelongs", OneTrack({0x00, 0x90, 60, 0x90}),
         "expected a data byte, found status 0x90"},
        {"SystemStatusInTrack", OneTrack({0x00, 0xF4}), "status byte 0xF4 is not allowed"},
        {"MetaLengthLies", OneTrack({0x00, 0xFF, 0x01, 0x7F, 'a'}),
         "the meta event needs 127 bytes but only 1 remain"},
        {"MetaLengthHuge", OneTrack({0x00, 0xFF, 0x01, 0xFF, 0xFF, 0xFF, 0x7F, 'a'}),
         "the meta event needs 268435455 bytes"},
        {"SysexLengthLies", OneTrack({0x00, 0xF0, 0x32, 0x01}), "the sysex event needs 50 bytes"},
        {"TempoOfWrongLength", OneTrack({0x00, 0xFF, 0x51, 0x02, 0x07, 0xA1}),
         "tempo meta event of 2 bytes instead of 3"},
        {"TempoOfZero", OneTrack({0x00, 0xFF, 0x51, 0x03, 0, 0, 0}), "tempo of 0 microseconds"},
        {"TimeSignatureOfWrongLength", OneTrack({0x00, 0xFF, 0x58, 0x01, 0x04}),
         "time signature meta event of 1 bytes instead of 4"},
        {"HugeDeltaTimePushesANotePastADay",
         MidiBytes(0, 480, {TrackBytes().On(0, 0, 60).Off(0x0FFFFFFF, 0, 60).End()}),
         "past the 24-hour limit"},
        {"HugeDeltaTimeBeforeANote",
         MidiBytes(0, 480,
                   {TrackBytes().Tempo(0, 0xFFFFFF).On(0x0FFFFFFF, 0, 60).Off(1, 0, 60).End()}),
         "past the 24-hour limit"},
    };
}

class BadNoteFile : public ::testing::TestWithParam<BadFile> {};

TEST_P(BadNoteFile, ReportsOneErrorAndNoNotes) {
    const BadFile& c = GetParam();
    int notesCalls = 0;
    std::vector<std::string> errors;
    NoteGeneration::GetNotes(
        c.file, NoteTab::Easy, [&](std::vector<NoteData>, float) { ++notesCalls; },
        [&](const std::string& message) { errors.push_back(message); });
    EXPECT_EQ(notesCalls, 0);
    // Asserted, not just expected, because errors[0] is read next.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(c.messagePart), std::string::npos) << errors[0];
    // Searching backwards from position 0 can only match at the start, so this checks the prefix.
    EXPECT_EQ(errors[0].rfind("bad note file: ", 0), 0u) << errors[0];
}

INSTANTIATE_TEST_SUITE_P(Files, BadNoteFile, ::testing::ValuesIn(BadFiles()),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(NoteGeneration, ErrorNamesTheByteOffsetOfTheFault) {
    std::string error;
    NoteGeneration::GetNotes(
        OneTrack({0x00, 0x90, 60, 100, 0x00, 0xF4}), NoteTab::Easy,
        [](std::vector<NoteData>, float) {}, [&](const std::string& message) { error = message; });
    EXPECT_NE(error.find("at byte 27:"), std::string::npos) << error;  // 14 header + 8 chunk + 5
}

TEST(NoteGeneration, ToleratesWhatTheFormatAllows) {
    struct Case {
        const char* name;
        Bytes file;
    };
    // Declares eight bytes of header instead of six: format 0, one track, division 0x01E0 = 480,
    // then two extra bytes that have to be skipped to reach the track.
    Bytes longHeader = Chunk("MThd", Bytes{0, 0, 0, 1, 0x01, 0xE0, 0xAA, 0xBB});
    // The foreign chunk is filled with 0x90, a note-on status, and 0xF4 after the end of track is
    // a status refused elsewhere in these tests. Both rows therefore pass only if those bytes are
    // not parsed as events.
    const Case cases[] = {
        {"HeaderLongerThanSix", Concat({longHeader, Chunk("MTrk", TrackBytes().End().bytes())})},
        {"ForeignChunkBeforeTheTrack",
         Concat({HeaderChunk(0, 1, 480), Chunk("XYZW", Bytes(7, 0x90)),
                 Chunk("MTrk", TrackBytes().End().bytes())})},
        {"TrackWithoutEndOfTrack", OneTrack(TrackBytes().On(0, 0, 60).Off(480, 0, 60).bytes())},
        {"BytesAfterEndOfTrack", OneTrack(Concat({TrackBytes().End().bytes(), Bytes{0xF4, 0x90}}))},
        {"NoTracksAtAll", HeaderChunk(1, 0, 480)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        bool delivered = false;
        NoteGeneration::GetNotes(
            c.file, NoteTab::Easy, [&](std::vector<NoteData>, float) { delivered = true; },
            [&](const std::string& message) { error = message; });
        // An empty timeline counts as delivered: most of these files hold no notes, and the last
        // one has no track either.
        EXPECT_TRUE(delivered) << error;
    }
}

}  // namespace
}  // namespace Kivomar::ContentReader
