#pragma once
// One note of a song's note timeline, and the difficulty tabs a note file may carry.
// content/README.md says how each field is filled from the file.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Kivomar::ContentReader {

enum class NoteDataType : std::int32_t { Single = 0, Multi = 1, Slash = 2, Shake = 3 };

enum class NoteTab : std::int32_t { SupperEasy = 0, Easy = 1, Medium = 2, Hard = 3, Expert = 4 };

struct NoteData {
    float timeAppear = 0;  // seconds from the start of the song's audio
    std::int32_t nodeID = 0;
    float duration = 0;  // seconds
    std::int32_t stringIndex = 0;
    std::int32_t noteOrder = 0;
    NoteDataType type = NoteDataType::Single;
    bool isSlash = false;
    bool isShake = false;
    std::int32_t numberNoteID = 0;

    bool operator==(const NoteData&) const = default;
};

// Tab names are also the names of the tab tracks in a note file.
inline constexpr std::array<std::string_view, 5> kNoteTabNames = {"SupperEasy", "Easy", "Medium",
                                                                  "Hard", "Expert"};

inline std::string_view NoteTabName(NoteTab tab) {
    return kNoteTabNames.at(static_cast<size_t>(tab));
}

inline std::optional<NoteTab> NoteTabFromName(std::string_view name) {
    for (size_t i = 0; i < kNoteTabNames.size(); ++i) {
        if (kNoteTabNames[i] == name) return static_cast<NoteTab>(i);
    }
    return std::nullopt;
}

inline std::string_view NoteDataTypeName(NoteDataType type) {
    static constexpr std::array<std::string_view, 4> kNames = {"Single", "Multi", "Slash", "Shake"};
    return kNames.at(static_cast<size_t>(type));
}

}  // namespace Kivomar::ContentReader
