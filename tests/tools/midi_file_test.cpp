#include "tools/songgen/midi_file.h"

#include <gtest/gtest.h>

namespace tools::midi {
namespace {

// A note that ends where the next starts must be switched off first, or a synthesiser ends the
// new note at once.
TEST(MidiTrack, NoteOffComesBeforeANoteOnAtTheSameTick) {
    Track track;
    track.AddNote(0, 480, 0, 60, 100);
    track.AddNote(480, 480, 0, 60, 100);
    std::vector<uint8_t> bytes = track.Encode();
    const std::vector<uint8_t> expected{0x00, 0x90, 60,   100,     // on at 0
                                        0x83, 0x60, 0x80, 60,  0,  // off after 480 ticks
                                        0x00, 0x90, 60,   100,     // on again at once
                                        0x83, 0x60, 0x80, 60,  0, 0x00, 0xFF, 0x2F, 0x00};
    EXPECT_EQ(bytes, expected);
}

TEST(MidiTrack, EndOfTrackWaitsForTheSetEnd) {
    Track track;
    track.AddName(0, "Easy");
    track.SetEnd(1000);
    std::vector<uint8_t> bytes = track.Encode();
    const std::vector<uint8_t> expected{0x00, 0xFF, 0x03, 4,    'E',  'a', 's',
                                        'y',  0x87, 0x68, 0xFF, 0x2F, 0x00};
    EXPECT_EQ(bytes, expected);
}

}  // namespace
}  // namespace tools::midi
