/*
 * Fills the menu's music manager from the first content library among the engine's loaded
 * resources. AddMenuMusic passes the manager's song list and file lookup to SetSongs, which must
 * set the lookup before it can use it to choose the songs.
 */
#include "scenes/menu/menu_music.h"

#include "core/catalogue/content_library.h"
#include "ownsongs/menumusic/menu_music_manager.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene.h"

#include <algorithm>

namespace menu_music {

void SetSongs(engine::Scene& scene, std::vector<std::shared_ptr<SongsData>>& songs,
              AudioFileOf& audioFileOf) {
    // LoadAll: a missing library is no fault here.
    const auto libraries = scene.engine().resources().LoadAll<ContentLibrary>();
    if (libraries.empty()) return;
    const std::shared_ptr<ContentLibrary>& library = libraries.front();
    // The lambda holds its own shared_ptr, so the library lives as long as the lookup. A song
    // matches a catalogue entry by title; no match or an empty link gives an empty path.
    audioFileOf = [library](const SongsData& song) -> std::filesystem::path {
        const auto& catalogue = library->catalogue;
        const auto found = std::find_if(catalogue.begin(), catalogue.end(),
                                        [&song](const auto& c) { return c->Name() == song.title; });
        if (found == catalogue.end() || (*found)->songLink.empty()) return {};
        return library->folder / (*found)->songLink;
    };
    // Only songs with audio of their own can play.
    for (const auto& song : library->songs.songs()) {
        if (!audioFileOf(*song).empty()) songs.push_back(song);
    }
}

void AddMenuMusic(engine::Scene& scene) {
    auto& music = scene.CreateGameObject("MenuMusic").AddComponent<MenuMusicManager>();
    SetSongs(scene, music.clipsData, music.audioFileOf);
}

}  // namespace menu_music
