/*
 * Sorts a frame's dropped files into refused and accepted ones. Each accepted file goes to the
 * list panel and each refusal to the log, and then the first accepted file goes to the importer,
 * with the loading screen after it.
 */
#include "ownsongs/import/own_song_drops.h"

#include "ownsongs/import/find_loading_screan.h"
#include "ownsongs/import/local_songs_listener.h"
#include "ownsongs/import/setup_song_local_panels.h"
#include "ownsongs/import/song_file_rules.h"
#include "ownsongs/import/song_importer.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"

#include <filesystem>

namespace fs = std::filesystem;

void OwnSongDrops::Update() {
    if (!engine().input().droppedFiles().empty()) Drop(engine().input().droppedFiles());
}

void OwnSongDrops::Drop(const std::vector<std::string>& files) {
    std::string firstSong;
    std::string notice;
    for (const std::string& file : files) {
        if (const std::string problem = ownsongs::SongFileProblem(file); !problem.empty()) {
            engine::LogWarning(std::string(file).append(": ").append(problem));
            notice = "\"" + fs::path(file).filename().string() + "\" " + problem;
            continue;
        }
        if (panels) panels->AddSong(file, ownsongs::SongFileName(file));
        if (firstSong.empty()) firstSong = file;
    }
    // Sent even when nothing was refused, with an empty text then. Of several refusals the last
    // one's text is shown.
    if (auto* listener = engine().FindObjectOfType<LocalSongsListener>(true))
        listener->ShowMessage(notice);
    SongImporter* importer = SongImporter::Instance(engine());
    // A busy importer ends the drop here: the songs keep their rows, and no loading screen
    // appears.
    if (firstSong.empty() || importer == nullptr || importer->busy()) return;
    importer->ImportSong(firstSong);
    if (auto* loading = engine().FindObjectOfType<FindLoadingScrean>(true))
        loading->LoadinScreanSetActive();
}
