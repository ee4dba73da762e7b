/*
 * Fetches a song's note file, decodes it and installs the notes in RhytmizationManager, keeping
 * the reason in loadError when that yields nothing to play. GetNoteTimestamps clears the error and
 * starts the coroutine; the reader chosen from the name then runs Decode and Install. Request,
 * decoding and empty-result failures all go through Fail, so the log and loadError agree.
 */
#include "gameplay/drops/content_reader.h"

#include "content/note_generation.h"
#include "gameplay/drops/rhytmization_manager.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/web_request.h"

using Kivomar::ContentReader::NoteData;

void ContentReader::Awake() {
    rhytmizationManager = engine().FindObjectOfType<RhytmizationManager>(true);
}

void ContentReader::GetNoteTimestamps(const std::string& filename) {
    // Cleared before the early return below, so a reason left by an earlier song never outlives a
    // new request.
    loadError.clear();
    const std::string path = streamingAssetsPath + "/" + filename + ".bin";
    engine::Log("PATH: " + path);
    if (filename.find("YourSong") != std::string::npos) return;
    const Reader reader = filename.find("Orbix") != std::string::npos
                              ? &ContentReader::ReadHalfNotesData
                              : &ContentReader::ReadNotesData;
    StartCoroutine(LoadFileForAndroid(path, reader));
}

// Both arguments are held by value because the coroutine goes on after GetNoteTimestamps has
// returned and its path is gone.
engine::Routine ContentReader::LoadFileForAndroid(std::string url, Reader reader) {
    engine::Log("URL TO FILE: " + url);
    std::shared_ptr<engine::WebRequest> request = engine::WebRequest::Get(engine(), url);
    co_await engine::AsyncOperationPtr(request);
    if (!request->succeeded()) {
        // Nothing to decode: the run gets no timeline, as for an empty one. The request's
        // error names the file.
        Fail(request->error());
        co_return;
    }
    (this->*reader)(request->bytes(), url);
}

std::vector<NoteData> ContentReader::Decode(const std::vector<std::uint8_t>& bytes,
                                            const std::string& source) {
    // Stays empty unless GetNotes delivers notes before it returns; a decoding error goes to Fail
    // with the source in front.
    std::vector<NoteData> timestamps;
    Kivomar::ContentReader::NoteGeneration::GetNotes(
        bytes, Kivomar::ContentReader::NoteTab::Easy,
        [&timestamps](std::vector<NoteData> notes, float) { timestamps = std::move(notes); },
        [this, &source](const std::string& message) { Fail(source + ": " + message); });
    return timestamps;
}

// Runs after any halving, so an "Orbix" file with a single note counts as having none. If Decode
// has already failed, its more exact reason is kept rather than replaced by the general one.
void ContentReader::Install(std::vector<NoteData> notes, const std::string& source) {
    // The driver ignores an empty timeline, so a run would wait for notes that never come.
    if (notes.empty() && loadError.empty()) Fail(source + ": no notes to play");
    if (rhytmizationManager) rhytmizationManager->UpdateCurrentMusicTimeStamps(std::move(notes));
}

void ContentReader::Fail(const std::string& reason) {
    engine::LogError(reason);
    loadError = reason;
}

void ContentReader::ReadNotesData(const std::vector<std::uint8_t>& contentFile,
                                  const std::string& source) {
    engine::Log("Reading Notes");
    Install(Decode(contentFile, source), source);
}

void ContentReader::ReadHalfNotesData(const std::vector<std::uint8_t>& contentFile,
                                      const std::string& source) {
    engine::Log("Reading half Notes");
    Install(EverySecondNote(Decode(contentFile, source)), source);
}

std::vector<NoteData> ContentReader::EverySecondNote(const std::vector<NoteData>& notes) {
    std::vector<NoteData> half;
    // Index 0 is skipped: four notes give indices 1 and 3, one note gives none.
    for (size_t i = 1; i < notes.size(); i += 2)
        half.push_back(notes[i]);
    return half;
}
