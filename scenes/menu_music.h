#pragma once
// The menu's music on the home screen: the unlocked built-in songs one after another
// (MenuMusicManager), from the content library the start-up keeps in the resources.

namespace engine {
class Scene;
}

namespace menu_music {

void AddMenuMusic(engine::Scene& scene);

}  // namespace menu_music
