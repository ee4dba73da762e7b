/*
 * A press hands the entry's path to the SongImporter and then raises the loading overlay; without
 * an importer, or with a busy one, neither happens.
 */
#include "ownsongs/import/song_importer_test_button.h"

#include "ownsongs/import/find_loading_screan.h"
#include "ownsongs/import/song_importer.h"
#include "platform/engine/engine.h"

void SongImporterTestButton::OnClick() {
    SongImporter* importer = SongImporter::Instance(engine());
    if (importer == nullptr || importer->busy()) return;
    importer->ImportSong(path);
    if (auto* loading = engine().FindObjectOfType<FindLoadingScrean>(true))
        loading->LoadinScreanSetActive();
}
