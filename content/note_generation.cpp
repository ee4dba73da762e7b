/*
 * Runs a note file through its two stages, ReadMidiFile and then BuildNoteTimeline, and reports
 * the outcome through one of two callbacks. Each failure returns at once, so the notes callback is
 * reached only when both stages succeed.
 */
#include "content/note_generation.h"

#include <algorithm>
#include <cassert>

#include "content/midi_reader.h"
#include "content/note_timeline.h"

namespace Kivomar::ContentReader {

void NoteGeneration::GetNotes(std::span<const std::uint8_t> data, NoteTab tab,
                              const NotesCallback& callbackNoteData,
                              const ErrorCallback& errorLog) {
    assert(callbackNoteData && errorLog && "GetNotes needs both callbacks");
    engine::Result<MidiFile> file = ReadMidiFile(data);
    if (!file) {
        errorLog("bad note file: " + file.error());
        return;
    }
    engine::Result<NoteTimeline> timeline = BuildNoteTimeline(file.value(), tab);
    if (!timeline) {
        // A sound file may simply lack the tab asked for; that is no fault of the file.
        const std::vector<NoteTab> tabs = TabsOf(file.value());
        // An empty list means a plain song, which cannot lack a tab, so its errors keep the
        // prefix.
        const bool tabMissing =
            !tabs.empty() && std::find(tabs.begin(), tabs.end(), tab) == tabs.end();
        errorLog(tabMissing ? timeline.error() : "bad note file: " + timeline.error());
        return;
    }
    // Only the notes vector is moved from, so the tempo beside it can still be read.
    callbackNoteData(std::move(timeline.value().notes), timeline.value().beatsPerMinute);
}

}  // namespace Kivomar::ContentReader
