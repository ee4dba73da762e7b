#pragma once
// The menu's music: on the home screen the unlocked built-in songs one after another
// (MenuMusicManager), from the content library the start-up keeps in the resources.

#include "content/library/songs_data.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Scene;
}

namespace menu_music {

using AudioFileOf = std::function<std::filesystem::path(const SongsData&)>;

// The built-in songs that have audio, and where each one's audio is. Nothing when the scene is
// built without the start-up (a test): no library, no music.
void SetSongs(engine::Scene& scene, std::vector<std::shared_ptr<SongsData>>& songs,
              AudioFileOf& audioFileOf);

void AddMenuMusic(engine::Scene& scene);

}  // namespace menu_music
