/*
 * Hides the import overlay when the importer reports an end, then passes the message to the song
 * list. The subscription is made in Start, and is skipped if there is no importer at that moment.
 */
#include "ownsongs/import/find_loading_screan.h"

#include "ownsongs/import/local_songs_listener.h"
#include "ownsongs/import/song_importer.h"
#include "platform/engine/engine.h"

void FindLoadingScrean::Start() {
    SongImporter* importer = SongImporter::Instance(engine());
    if (importer == nullptr) return;
    importer->importEnded.Subscribe(*this, [this](const std::string& message) {
        LoadinScreanSetInactive();
        if (auto* listener = engine().FindObjectOfType<LocalSongsListener>(true))
            listener->ShowMessage(message);
    });
}

void FindLoadingScrean::LoadinScreanSetActive() {
    if (loadingScrean) loadingScrean->SetActive(true);
}

void FindLoadingScrean::LoadinScreanSetInactive() {
    if (loadingScrean) loadingScrean->SetActive(false);
}
