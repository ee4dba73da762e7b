// Feeds arbitrary bytes to the note-file decoder for every tab. It must call exactly one
// callback and never crash, hang or read out of bounds.

#include <cstdint>
#include <cstdlib>
#include <span>

#include "content/note_generation.h"

using namespace Kivomar::ContentReader;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    for (int tab = 0; tab < static_cast<int>(kNoteTabNames.size()); ++tab) {
        int calls = 0;
        NoteGeneration::GetNotes(
            std::span(data, size), static_cast<NoteTab>(tab),
            [&](std::vector<NoteData> notes, float) {
                ++calls;
                for (size_t i = 1; i < notes.size(); ++i) {
                    if (notes[i].timeAppear < notes[i - 1].timeAppear) std::abort();
                }
            },
            [&](const std::string&) { ++calls; });
        if (calls != 1) std::abort();
    }
    return 0;
}
