#pragma once
// Picks a song's notes for one tab out of a read MIDI file and times them in seconds.

#include <vector>

#include "content/midi_file.h"
#include "content/note_data.h"
#include "platform/engine/result.h"

namespace Kivomar::ContentReader {

struct NoteTimeline {
    std::vector<NoteData> notes;  // ascending timeAppear, ties in file order
    float beatsPerMinute = 120;
};

// Notes later than this are taken for a damaged file rather than a song.
inline constexpr double kMaxNoteSeconds = 24.0 * 60 * 60;

// The tabs that have a track of their own, in tab order. A plain MIDI song has none and plays
// all its notes on every tab.
std::vector<NoteTab> TabsOf(const MidiFile& file);

// An error when the file is damaged, or has tab tracks but none for `tab`.
engine::Result<NoteTimeline> BuildNoteTimeline(const MidiFile& file, NoteTab tab);

}  // namespace Kivomar::ContentReader
