#pragma once
// The entry point of the note-file decoder: a note file's bytes in, the song's note timeline out.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "content/note_data.h"

namespace Kivomar::ContentReader {

class NoteGeneration {
  public:
    // Receives the tab's notes in ascending timeAppear and the song's tempo in beats per minute.
    using NotesCallback = std::function<void(std::vector<NoteData> notes, float beatsPerMinute)>;
    using ErrorCallback = std::function<void(const std::string& message)>;

    // Calls exactly one of the callbacks, once, before returning. The error text says what is
    // wrong with the file ("bad note file: ..."), or that it has no track for the tab and which
    // tabs it has; the caller knows the file's name and adds it.
    static void GetNotes(std::span<const std::uint8_t> data, NoteTab tab,
                         const NotesCallback& callbackNoteData, const ErrorCallback& errorLog);
};

}  // namespace Kivomar::ContentReader
