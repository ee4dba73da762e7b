#include "scenes/menu_music.h"

#include "framework/catalogue/content_library.h"
#include "ownsongs/menumusic/menu_music_manager.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene.h"

#include <algorithm>

namespace menu_music {

void AddMenuMusic(engine::Scene& scene) {
    // LoadAll: a scene built without the start-up (a test) has no library and no music.
    const auto libraries = scene.engine().resources().LoadAll<ContentLibrary>();
    if (libraries.empty()) return;
    std::shared_ptr<ContentLibrary> library = libraries.front();
    auto& music = scene.CreateGameObject("MenuMusic").AddComponent<MenuMusicManager>();
    auto audioFileOf = [library](const SongsData& song) -> std::filesystem::path {
        const auto& catalogue = library->catalogue;
        const auto found = std::find_if(catalogue.begin(), catalogue.end(),
                                        [&song](const auto& c) { return c.Name == song.title; });
        if (found == catalogue.end() || found->SongLink.empty()) return {};
        return library->folder / found->SongLink;
    };
    // Only songs with audio of their own can play.
    for (const auto& song : library->songs.songs()) {
        if (!audioFileOf(*song).empty()) music.clipsData.push_back(song);
    }
    music.audioFileOf = audioFileOf;
}

}  // namespace menu_music
