// Feeds arbitrary bytes to the note-file decoder for every tab. It must call exactly one
// callback, never crash, hang or read out of bounds, and deliver only a well-formed timeline.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "content/note_generation.h"
#include "content/note_timeline.h"

using namespace Kivomar::ContentReader;

namespace {

// Notes must be in time order with noteOrder equal to their index. Notes at the same time pass,
// since only a step back in time is refused, and an empty list passes if the tempo is good.
bool WellFormed(const std::vector<NoteData>& notes, float beatsPerMinute) {
    if (!std::isfinite(beatsPerMinute) || beatsPerMinute <= 0) return false;
    for (size_t i = 0; i < notes.size(); ++i) {
        const NoteData& note = notes[i];
        // The range is tested first and then negated so that a NaN time fails as well: its
        // comparisons are false, which a plain test for "below 0 or above the limit" would let
        // through.
        if (!(note.timeAppear >= 0 && note.timeAppear <= kMaxNoteSeconds)) return false;
        if (!(note.duration >= 0 && note.duration <= kMaxNoteSeconds)) return false;
        if (i > 0 && note.timeAppear < notes[i - 1].timeAppear) return false;
        if (note.noteOrder != static_cast<std::int32_t>(i)) return false;
        if (note.stringIndex < 0 || note.stringIndex > 15 || note.nodeID < 0 || note.nodeID > 127) {
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    for (size_t tab = 0; tab < kNoteTabNames.size(); ++tab) {
        int calls = 0;
        NoteGeneration::GetNotes(
            std::span(data, size), static_cast<NoteTab>(tab),
            [&](std::vector<NoteData> notes, float beatsPerMinute) {
                ++calls;
                if (!WellFormed(notes, beatsPerMinute)) std::abort();
            },
            [&](const std::string& message) {
                ++calls;
                if (message.empty()) std::abort();
            });
        // Counted once GetNotes has returned, so the callback must have run by then; no call and a
        // second call both abort.
        if (calls != 1) std::abort();
    }
    return 0;
}
