/*
 * Fetches a song's note file in a coroutine, decodes it and hands the notes to
 * RhytmizationManager. GetNoteTimestamps picks the reader from the file name before the load
 * starts, and that reader runs once the bytes have arrived. A failed request is only logged and
 * leaves the driver untouched.
 */
#include "gameplay/content_reader.h"

#include "content/note_generation.h"
#include "gameplay/rhytmization_manager.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/web_request.h"

using Kivomar::ContentReader::NoteData;

void ContentReader::Awake() {
    rhytmizationManager = engine().FindObjectOfType<RhytmizationManager>(true);
}

void ContentReader::GetNoteTimestamps(const std::string& filename) {
    const std::string path = streamingAssetsPath + "/" + filename + ".bin";
    engine::Log("PATH: " + path);
    // Such names start no load at all, so the driver gets no update from this call.
    if (filename.find("YourSong") != std::string::npos) return;
    const Reader reader = filename.find("Orbix") != std::string::npos
                              ? &ContentReader::ReadHalfNotesData
                              : &ContentReader::ReadNotesData;
    StartCoroutine(LoadFileForAndroid(path, reader));
}

// The url is taken by value because the coroutine outlives the caller's local path string.
engine::Routine ContentReader::LoadFileForAndroid(std::string url, Reader reader) {
    engine::Log("URL TO FILE: " + url);
    std::shared_ptr<engine::WebRequest> request = engine::WebRequest::Get(engine(), url);
    co_await engine::AsyncOperationPtr(request);
    if (!request->succeeded()) {
        // Nothing to decode: the run stays waiting for a timeline, as for an empty one.
        engine::LogError(url + ": " + request->error());
        co_return;
    }
    (this->*reader)(request->bytes(), url);
}

std::vector<NoteData> ContentReader::Decode(const std::vector<std::uint8_t>& bytes,
                                            const std::string& source) {
    // Both callbacks capture locals by reference and the result is returned straight after
    // GetNotes, so only a callback run during that call can fill it. Without a success callback
    // the list stays empty.
    std::vector<NoteData> timestamps;
    Kivomar::ContentReader::NoteGeneration::GetNotes(
        bytes, Kivomar::ContentReader::NoteTab::Easy,
        [&timestamps](std::vector<NoteData> notes, float) { timestamps = std::move(notes); },
        [&source](const std::string& message) { engine::LogError(source + ": " + message); });
    return timestamps;
}

void ContentReader::ReadNotesData(const std::vector<std::uint8_t>& contentFile,
                                  const std::string& source) {
    engine::Log("Reading Notes");
    if (rhytmizationManager)
        rhytmizationManager->UpdateCurrentMusicTimeStamps(Decode(contentFile, source));
}

void ContentReader::ReadHalfNotesData(const std::vector<std::uint8_t>& contentFile,
                                      const std::string& source) {
    engine::Log("Reading half Notes");
    const std::vector<NoteData> notes = EverySecondNote(Decode(contentFile, source));
    if (rhytmizationManager) rhytmizationManager->UpdateCurrentMusicTimeStamps(notes);
}

std::vector<NoteData> ContentReader::EverySecondNote(const std::vector<NoteData>& notes) {
    std::vector<NoteData> half;
    // Starting at 1 drops the first note: five notes keep indices 1 and 3, and a single note
    // leaves an empty list.
    for (size_t i = 1; i < notes.size(); i += 2)
        half.push_back(notes[i]);
    return half;
}
