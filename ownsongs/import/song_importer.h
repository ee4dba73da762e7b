#pragma once
// Imports one of the player's songs and starts its run: the file is decoded and analysed on the
// engine's worker (ImportSongFile), the clip is handed to the run as soon as it is decoded
// (OnLoaded), and DelayInitialization enters the play state as soon as the analysis is done and
// no video plays over the list, so a run never starts with a partial timeline nor under the
// video. A cancelled or failed import ends without a run:
// the overlay is hidden and `importEnded` carries the message for the list.

#include "core/registry/singleton.h"
#include "ownsongs/import/song_file_import.h"
#include "platform/engine/event.h"
#include "platform/engine/routine.h"

#include <memory>
#include <string>

class SongImporter : public Singleton<SongImporter> {
  public:
    std::shared_ptr<const engine::analysis::AnalysisTracks> data;  // of the last import
    // An import ended without a run: "" when cancelled, else what went wrong, naming the file.
    engine::Event<std::string> importEnded;

    // Ignored while another import is under way.
    void ImportSong(const std::string& targetPath);
    void Cancel();

    bool busy() const { return progress_ != nullptr; }
    // Of the import under way; null when there is none.
    const ownsongs::ImportProgress* progress() const { return progress_.get(); }
    const std::string& currentFile() const { return currentFile_; }

    void OnDestroy() override;

  private:
    void OnLoaded(std::shared_ptr<const engine::audio::AudioClip> clip);
    void OnImported(engine::Result<ownsongs::ImportedSong> song);
    void End(std::string message);
    engine::Routine DelayInitialization(unsigned import);

    std::shared_ptr<ownsongs::ImportProgress> progress_;
    std::string currentFile_;
    unsigned import_ = 0;  // counts imports, so a late answer of an ended one is dropped
    bool analysed_ = false;
};
