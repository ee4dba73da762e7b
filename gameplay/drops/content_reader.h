#pragma once
// Turns a built-in song's note-file name into its note timeline: fetches the packaged file,
// decodes it with the content module and installs every note (every second note for songs
// marked "Orbix") in the rhythm driver.

#include "content/note_data.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class RhytmizationManager;

class ContentReader : public engine::Component {
  public:
    engine::Ref<RhytmizationManager> rhytmizationManager;
    std::string streamingAssetsPath;  // the packaged note files' folder
    // Why the note file asked for last gave no timeline (it could not be read or decoded, or it
    // holds no notes); empty while it loads and once its notes are installed. The reason has
    // been logged, once.
    std::string loadError;

    void Awake() override;
    void GetNoteTimestamps(const std::string& filename);
    void ReadNotesData(const std::vector<std::uint8_t>& contentFile, const std::string& source);
    void ReadHalfNotesData(const std::vector<std::uint8_t>& contentFile, const std::string& source);

    // Every second note (positions 1, 3, 5...): the drops of a song marked "Orbix".
    static std::vector<Kivomar::ContentReader::NoteData> EverySecondNote(
        const std::vector<Kivomar::ContentReader::NoteData>& notes);

  private:
    using Reader = void (ContentReader::*)(const std::vector<std::uint8_t>&, const std::string&);
    engine::Routine LoadFileForAndroid(std::string url, Reader reader);
    std::vector<Kivomar::ContentReader::NoteData> Decode(const std::vector<std::uint8_t>& bytes,
                                                         const std::string& source);
    void Install(std::vector<Kivomar::ContentReader::NoteData> notes, const std::string& source);
    void Fail(const std::string& reason);
};
