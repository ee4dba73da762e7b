/*
 * Copies the state of a running import into the overlay's bar and labels each frame. The importer
 * is looked up anew on each call, so the view holds no import state of its own.
 */
#include "ownsongs/import/import_overlay_view.h"

#include "ownsongs/import/song_file_rules.h"
#include "ownsongs/import/song_importer.h"
#include "platform/engine/engine.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

using ownsongs::ImportPhase;

std::string ImportOverlayView::PhaseText(const SongImporter& importer) {
    const ownsongs::ImportProgress* progress = importer.progress();
    // No progress object means an empty label.
    if (progress == nullptr) return "";
    switch (progress->phase.load()) {
        case ImportPhase::Reading:
            return "Reading the file...";
        case ImportPhase::Decoding:
            return "Decoding the audio...";
        case ImportPhase::Analysing:
            return "Finding the beats...";
        case ImportPhase::Done:
            return "Ready: the song starts in a moment";
    }
    return "";
}

void ImportOverlayView::Update() {
    SongImporter* importer = SongImporter::Instance(engine());
    // The bar's update reads progress() without a null check, so it relies on a busy importer
    // having one. When idle, the widgets keep their last values.
    if (importer == nullptr || !importer->busy()) return;
    if (bar) bar->SetFillAmount(importer->progress()->fraction.load());
    if (fileName) fileName->text = ownsongs::SongFileName(importer->currentFile());
    if (phase) phase->text = PhaseText(*importer);
}

void ImportOverlayView::Cancel() {
    if (SongImporter* importer = SongImporter::Instance(engine())) importer->Cancel();
}
