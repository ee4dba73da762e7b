/*
 * Resolves the tab name, reads the file, then lets GetNotes decode the bytes and hand its result
 * to one of two callbacks. The first of these stages to fail writes one line starting with "notes:
 * " to `err` and returns the bad-input code. Nothing reaches `out` before decoding has succeeded,
 * so a failed call leaves no partial JSON or table behind.
 */
#include "app/commands/notes_command.h"

#include <charconv>
#include <cstdio>
#include <optional>
#include <vector>

#include "app/cli/bad_value.h"
#include "app/exit_codes.h"
#include "content/note_generation.h"
#include "platform/engine/file_io.h"

namespace {

using Kivomar::ContentReader::NoteData;
using Kivomar::ContentReader::NoteDataTypeName;
using Kivomar::ContentReader::NoteGeneration;
using Kivomar::ContentReader::NoteTab;

struct Timeline {
    std::vector<NoteData> notes;
    float beatsPerMinute = 0;
};

// Shortest text that reads back as the same float, so 0.1f prints as 0.1.
std::string FloatText(float value) {
    char text[32];
    // to_chars writes no terminating zero, so the string is built from the range up to `end`. The
    // shortest form of a float is well under 32 characters.
    auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    return std::string(text, end);
}

void WriteJson(const Timeline& timeline, std::ostream& out) {
    out << "{\"tempo\": " << FloatText(timeline.beatsPerMinute) << ", \"notes\": [";
    // Empty before the first note and ", " afterwards, so no comma trails the list; a timeline
    // without notes prints "notes": [].
    const char* separator = "";
    for (const NoteData& note : timeline.notes) {
        out << separator << "{\"timeAppear\": " << FloatText(note.timeAppear)
            << ", \"duration\": " << FloatText(note.duration)
            << ", \"stringIndex\": " << note.stringIndex << ", \"noteOrder\": " << note.noteOrder
            << ", \"numberNoteID\": " << note.numberNoteID << ", \"nodeID\": " << note.nodeID
            << ", \"type\": \"" << NoteDataTypeName(note.type) << "\"}";
        separator = ", ";
    }
    out << "]}\n";
}

void WriteTable(const std::string& file, const std::string& tab, const Timeline& timeline,
                std::ostream& out) {
    out << file << ": tab " << tab << ", " << FloatText(timeline.beatsPerMinute) << " bpm, "
        << timeline.notes.size() << " notes\n";
    out << "     #    time (s)  duration (s)  lane  key  type\n";
    for (const NoteData& note : timeline.notes) {
        char row[96];
        // The column widths follow the header line: 45 characters come before the type name.
        // snprintf cuts a row that would not fit in the buffer.
        std::snprintf(row, sizeof row, "%6d  %10.3f  %12.3f  %4d  %3d  %s\n", note.numberNoteID,
                      note.timeAppear, note.duration, note.stringIndex, note.nodeID,
                      std::string(NoteDataTypeName(note.type)).c_str());
        out << row;
    }
}

std::string TabList() {
    std::string list;
    for (std::string_view name : Kivomar::ContentReader::kNoteTabNames) {
        list += (list.empty() ? "" : ", ") + std::string(name);
    }
    return list;
}

}  // namespace

int RunNotesCommand(const std::string& file, const std::string& tab, bool json, std::ostream& out,
                    std::ostream& err) {
    std::optional<NoteTab> noteTab = Kivomar::ContentReader::NoteTabFromName(tab);
    if (!noteTab) {
        err << "notes: " << cli::BadValue("--tab", tab, "expected one of " + TabList()) << '\n';
        return exit_code::kBadInput;
    }
    engine::Result<std::vector<std::uint8_t>> bytes = engine::ReadFileBytes(file);
    if (!bytes) {
        err << "notes: " << bytes.error() << "\n";
        return exit_code::kBadInput;
    }
    // Stays empty unless the success callback runs, which is how failure is told apart from a
    // timeline with zero notes. The callbacks write to these locals by reference, so they must run
    // before GetNotes returns.
    std::optional<Timeline> timeline;
    std::string error;
    NoteGeneration::GetNotes(
        bytes.value(), *noteTab,
        [&](std::vector<NoteData> notes, float beatsPerMinute) {
            timeline = Timeline{std::move(notes), beatsPerMinute};
        },
        [&](const std::string& message) { error = message; });
    if (!timeline) {
        err << "notes: " << file << ": " << error << "\n";
        return exit_code::kBadInput;
    }
    if (json) {
        WriteJson(*timeline, out);
    } else {
        WriteTable(file, tab, *timeline, out);
    }
    return exit_code::kSuccess;
}
