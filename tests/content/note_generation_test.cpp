/*
 * Decodes MIDI bytes built in memory into notes and a tempo, and checks timing, order, note types
 * and the choice of track. Decode turns the two callbacks of GetNotes into one value, which the
 * tests then compare. A table of timelines covers tempo, frame-based divisions, running status,
 * note pairing and multi-track files; separate tests compare two layouts of the same music, the
 * controllers that mark notes, and the tabs picked by track name. Expected times are in seconds,
 * worked out by hand from ticks.
 */
#include "content/note_generation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/content/midi_bytes.h"

namespace Kivomar::ContentReader {
namespace {

using testing::Bytes;
using testing::MidiBytes;
using testing::TrackBytes;

constexpr std::uint16_t kPpq = 480;  // at the default 120 bpm, 960 ticks are one second

// The outcome of one decode. Both callbacks raise calls, so calls == 1 together with delivered
// means that the notes came once and no error came with them.
struct Decoded {
    int calls = 0;
    bool delivered = false;
    std::vector<NoteData> notes;
    float beatsPerMinute = 0;
    std::string error;
};

// The callbacks write to a local through references, so this works only because GetNotes has
// finished with them by the time it returns. A caller should check delivered before trusting the
// notes, since after an error they are simply empty.
Decoded Decode(const Bytes& bytes, NoteTab tab = NoteTab::Easy) {
    Decoded decoded;
    NoteGeneration::GetNotes(
        bytes, tab,
        [&](std::vector<NoteData> notes, float beatsPerMinute) {
            ++decoded.calls;
            decoded.delivered = true;
            decoded.notes = std::move(notes);
            decoded.beatsPerMinute = beatsPerMinute;
        },
        [&](const std::string& message) {
            ++decoded.calls;
            decoded.error = message;
        });
    return decoded;
}

// stringIndex is the MIDI channel and nodeID the key number. The type may be left out of a row,
// which then expects Single.
struct ExpectedNote {
    float timeAppear;
    float duration;
    int stringIndex;
    int nodeID;
    NoteDataType type = NoteDataType::Single;
};

struct TimelineCase {
    const char* name;
    Bytes file;
    float beatsPerMinute;
    std::vector<ExpectedNote> notes;
};

std::vector<TimelineCase> TimelineCases() {
    constexpr auto kMulti = NoteDataType::Multi;
    // Overlapping notes of one key pair up first in, first out: starts at ticks 0 and 240 with
    // ends at 480 and 960 give 0.5 s and 0.75 s, where last in, first out would give 1.0 s and
    // 0.25 s. Notes that start together become Multi and keep track order, so channel 1 of the
    // first track precedes channel 2 of the second. In the format 2 row the second track adds
    // neither its note nor its tempo.
    return {
        {"TempoChangeMidSongStretchesLaterNotes",
         // 100 bpm (0.6 s a beat) for two beats, then 200 bpm (0.3 s a beat).
         MidiBytes(1, kPpq,
                   {TrackBytes().Tempo(0, 600000).Tempo(960, 300000).End(), TrackBytes()
                                                                                .On(0, 0, 60)
                                                                                .Off(480, 0, 60)
                                                                                .On(0, 0, 62)
                                                                                .Off(960, 0, 62)
                                                                                .On(0, 0, 64)
                                                                                .Off(480, 0, 64)
                                                                                .End()}),
         100.0f,
         {{0.0f, 0.6f, 0, 60}, {0.6f, 0.9f, 0, 62}, {1.5f, 0.3f, 0, 64}}},
        {"SmpteDivisionIgnoresTempo",
         // 25 frames per second of 40 ticks: 1000 ticks a second, whatever the tempo says.
         MidiBytes(0, 0xE728, {TrackBytes().Tempo(0, 250000).On(500, 3, 60).Off(250, 3, 60).End()}),
         240.0f,
         {{0.5f, 0.25f, 3, 60}}},
        {"SmpteDropFrameRate",
         // 29.97 frames per second of 100 ticks: 2997 ticks a second.
         MidiBytes(0, 0xE364, {TrackBytes().On(2997, 0, 60).Off(2997, 0, 60).End()}),
         120.0f,
         {{1.0f, 1.0f, 0, 60}}},
        {"RunningStatusCarriesOverNotesAndMetaEvents",
         MidiBytes(0, kPpq,
                   {TrackBytes()
                        .Raw(0, {0x91, 60, 100})
                        .Raw(480, {62, 100})
                        .Meta(0, 0x01, "verse")
                        .Raw(480, {60, 0})
                        .Raw(0, {62, 0})
                        .End()}),
         120.0f,
         {{0.0f, 1.0f, 1, 60}, {0.5f, 0.5f, 1, 62}}},
        {"NoteOnWithVelocityZeroEndsTheNote",
         MidiBytes(0, kPpq, {TrackBytes().On(0, 0, 60).On(240, 0, 60, 0).End(720)}),
         120.0f,
         {{0.0f, 0.25f, 0, 60}}},
        {"OverlappingNotesOfOneKeyEndFirstOnFirstOff",
         MidiBytes(
             0, kPpq,
             {TrackBytes().On(0, 0, 60).On(240, 0, 60).Off(240, 0, 60).Off(480, 0, 60).End()}),
         120.0f,
         {{0.0f, 0.5f, 0, 60}, {0.25f, 0.75f, 0, 60}}},
        {"NoteWithoutNoteOffLastsToTheEndOfItsTrack",
         MidiBytes(0, kPpq, {TrackBytes().On(480, 0, 60).End(960)}),
         120.0f,
         {{0.5f, 1.0f, 0, 60}}},
        {"NoteOffWithoutNoteOnIsIgnored",
         MidiBytes(0, kPpq, {TrackBytes().Off(0, 0, 61).On(0, 0, 60).Off(480, 0, 60).End()}),
         120.0f,
         {{0.0f, 0.5f, 0, 60}}},
        {"ZeroNotesIsAnEmptyTimeline",
         MidiBytes(1, kPpq, {TrackBytes().Tempo(0, 400000).End(), TrackBytes().End()}),
         150.0f,
         {}},
        {"NotesOfAllTracksSortByTimeTiesInTrackOrder",
         MidiBytes(1, kPpq,
                   {TrackBytes().On(480, 1, 60).Off(480, 1, 60).End(),
                    TrackBytes().On(0, 2, 62).Off(480, 2, 62).On(0, 2, 64).Off(480, 2, 64).End()}),
         120.0f,
         {{0.0f, 0.5f, 2, 62}, {0.5f, 0.5f, 1, 60, kMulti}, {0.5f, 0.5f, 2, 64, kMulti}}},
        {"SysexIsSkippedButItsDeltaTimeCounts",
         MidiBytes(0, kPpq,
                   {TrackBytes()
                        .Raw(240, {0xF0, 0x03, 0x7E, 0x09, 0xF7})
                        .Raw(240, {0xF7, 0x02, 0x01, 0x02})
                        .On(0, 0, 60)
                        .Off(480, 0, 60)
                        .End()}),
         120.0f,
         {{0.5f, 0.5f, 0, 60}}},
        {"MultiSongFileTakesItsFirstSong",
         MidiBytes(2, kPpq,
                   {TrackBytes().On(0, 0, 60).Off(480, 0, 60).End(),
                    TrackBytes().Tempo(0, 1000000).On(0, 0, 72).Off(480, 0, 72).End()}),
         120.0f,
         {{0.0f, 0.5f, 0, 60}}},
    };
}

class NoteTimelineDecoding : public ::testing::TestWithParam<TimelineCase> {};

TEST_P(NoteTimelineDecoding, DeliversTheNotesInTimeOrder) {
    const TimelineCase& c = GetParam();
    Decoded decoded = Decode(c.file);
    ASSERT_TRUE(decoded.delivered) << decoded.error;
    // Guards against a second callback, such as an error reported after the notes were delivered.
    EXPECT_EQ(decoded.calls, 1);
    EXPECT_FLOAT_EQ(decoded.beatsPerMinute, c.beatsPerMinute);
    // Stops the test on a wrong count, so that the loop can't index past the decoded notes.
    ASSERT_EQ(decoded.notes.size(), c.notes.size());
    for (size_t i = 0; i < c.notes.size(); ++i) {
        const NoteData& note = decoded.notes[i];
        SCOPED_TRACE("note " + std::to_string(i));
        // Times come from float arithmetic on ticks, so they are compared with a tolerance of 10
        // microseconds.
        EXPECT_NEAR(note.timeAppear, c.notes[i].timeAppear, 1e-5);
        EXPECT_NEAR(note.duration, c.notes[i].duration, 1e-5);
        EXPECT_EQ(note.stringIndex, c.notes[i].stringIndex);
        EXPECT_EQ(note.nodeID, c.notes[i].nodeID);
        EXPECT_EQ(note.type, c.notes[i].type);
        // Both numbers follow the sorted order, not the order in the file: noteOrder counts from 0
        // and numberNoteID from 1.
        EXPECT_EQ(note.noteOrder, static_cast<int>(i));
        EXPECT_EQ(note.numberNoteID, static_cast<int>(i) + 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Files, NoteTimelineDecoding, ::testing::ValuesIn(TimelineCases()),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// The two files hold the same events at the same absolute ticks; only the deltas differ, since the
// single track interleaves what the other file spreads over three.
TEST(NoteGeneration, FormatZeroAndFormatOneOfTheSameMusicGiveTheSameTimeline) {
    Bytes multiTrack =
        MidiBytes(1, kPpq,
                  {TrackBytes().Tempo(0, 600000).Tempo(960, 400000).End(),
                   TrackBytes().On(0, 0, 60).Off(960, 0, 60).On(0, 0, 62).Off(480, 0, 62).End(),
                   TrackBytes().On(480, 1, 48).Off(960, 1, 48).On(0, 1, 50).Off(240, 1, 50).End()});
    // Deltas here count from the previous event of any kind. The second tempo comes 480 ticks
    // after the note-on at 480, so at tick 960 as in the other file. Key 48 sounds across that
    // change, from 480 to 1440, so its length is right only if both tempos are applied: 0.6 + 0.4
    // = 1.0 s.
    Bytes singleTrack = MidiBytes(0, kPpq,
                                  {TrackBytes()
                                       .Tempo(0, 600000)
                                       .On(0, 0, 60)
                                       .On(480, 1, 48)
                                       .Tempo(480, 400000)
                                       .Off(0, 0, 60)
                                       .On(0, 0, 62)
                                       .Off(480, 0, 62)
                                       .Off(0, 1, 48)
                                       .On(0, 1, 50)
                                       .Off(240, 1, 50)
                                       .End()});
    Decoded fromMultiTrack = Decode(multiTrack);
    Decoded fromSingleTrack = Decode(singleTrack);
    ASSERT_TRUE(fromMultiTrack.delivered) << fromMultiTrack.error;
    ASSERT_TRUE(fromSingleTrack.delivered) << fromSingleTrack.error;
    // Without this count, two equally empty results would pass the comparison below.
    EXPECT_EQ(fromMultiTrack.notes.size(), 4u);
    EXPECT_EQ(fromMultiTrack.notes, fromSingleTrack.notes);
    EXPECT_EQ(fromMultiTrack.beatsPerMinute, fromSingleTrack.beatsPerMinute);
}

// Controller 80 marks slashes and 81 shakes. The state is taken when a note starts: the first note
// sounds on to the end of the track, long after controller 80 went back to 0, and stays a slash.
TEST(NoteGeneration, SlashAndShakeControllersMarkTheNotesStartedWhileOn) {
    // At tick 240 controller 80 goes off and 81 goes on just before the note-on of the same tick,
    // so events of one tick have to be applied in file order. The value 10 at tick 480 counts as
    // off although it isn't zero, which leaves the last note unmarked.
    Bytes file = MidiBytes(0, kPpq,
                           {TrackBytes()
                                .Controller(0, 0, 80, 127)
                                .On(0, 0, 60)
                                .Controller(240, 0, 80, 0)
                                .Controller(0, 0, 81, 100)
                                .On(0, 0, 62)
                                .Controller(240, 0, 81, 10)
                                .On(0, 0, 64)
                                .End(480)});
    Decoded decoded = Decode(file);
    ASSERT_EQ(decoded.notes.size(), 3u) << decoded.error;
    EXPECT_EQ(decoded.notes[0].type, NoteDataType::Slash);
    EXPECT_TRUE(decoded.notes[0].isSlash);
    EXPECT_FALSE(decoded.notes[0].isShake);
    EXPECT_EQ(decoded.notes[1].type, NoteDataType::Shake);
    EXPECT_TRUE(decoded.notes[1].isShake);
    EXPECT_FALSE(decoded.notes[1].isSlash);
    EXPECT_EQ(decoded.notes[2].type, NoteDataType::Single);
}

// Five tracks, of which "Song" and "Melody" name no tab. "Easy" appears twice with different keys,
// 60 and 66, so a test can tell which of them was taken. The notes of "Hard" have no note-offs and
// end with their track.
Bytes FileWithTabTracks() {
    return MidiBytes(1, kPpq,
                     {TrackBytes().Name("Song").Tempo(0, 500000).End(),
                      TrackBytes().Name("Melody").On(0, 0, 72).Off(480, 0, 72).End(),
                      TrackBytes().Name("Easy").On(0, 1, 60).Off(480, 1, 60).End(),
                      TrackBytes().Name("Hard").On(0, 2, 62).On(240, 2, 64).End(480),
                      TrackBytes().Name("Easy").On(0, 3, 66).End(480)});
}

TEST(NoteGeneration, TabSelectsItsOwnTrack) {
    struct Case {
        NoteTab tab;
        std::vector<int> keys;  // empty: the tab is missing
    };
    const Case cases[] = {
        {NoteTab::Easy, {60}},  // the first track of a name wins
        {NoteTab::Hard, {62, 64}},
        {NoteTab::Expert, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(NoteTabName(c.tab)));
        Decoded decoded = Decode(FileWithTabTracks(), c.tab);
        if (c.keys.empty()) {
            // The message lists the tabs found: "Easy" once despite its two tracks, and without
            // "Song" or "Melody".
            EXPECT_FALSE(decoded.delivered);
            // The file is sound: the error is not a bad-file one.
            EXPECT_EQ(decoded.error, "no \"Expert\" tab; the file has Easy, Hard");
            continue;
        }
        ASSERT_TRUE(decoded.delivered) << decoded.error;
        // Comparing the whole list of keys also shows that no note of another track, such as 72
        // from "Melody", slipped in.
        std::vector<int> keys;
        for (const NoteData& note : decoded.notes)
            keys.push_back(note.nodeID);
        EXPECT_EQ(keys, c.keys);
    }
}

// With no track named after a tab, the choice of tab makes no difference: the notes of "Melody"
// and "Bass" come together, two in all.
TEST(NoteGeneration, FileWithoutTabTracksGivesAllItsNotesForEveryTab) {
    Bytes file = MidiBytes(1, kPpq,
                           {TrackBytes().Name("Song").End(),
                            TrackBytes().Name("Melody").On(0, 0, 72).Off(480, 0, 72).End(),
                            TrackBytes().Name("Bass").On(0, 1, 36).Off(480, 1, 36).End()});
    for (std::string_view name : kNoteTabNames) {
        SCOPED_TRACE(std::string(name));
        // The dereference relies on each entry of kNoteTabNames being a name that NoteTabFromName
        // knows; a new tab has to be added to both.
        Decoded decoded = Decode(file, *NoteTabFromName(name));
        ASSERT_TRUE(decoded.delivered) << decoded.error;
        EXPECT_EQ(decoded.notes.size(), 2u);
    }
}

}  // namespace
}  // namespace Kivomar::ContentReader
