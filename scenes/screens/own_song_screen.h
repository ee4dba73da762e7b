#pragma once
// The player's own songs over the home screen: the list of songs found in the music folders
// (LocalSongsListener with its scanner and the list panel), the import overlay with its bar,
// the file's name and a cancel button, the importer, and the window's file drop. All inactive
// until the own-song entry opens the list or a file is dropped.

namespace engine {
class Scene;
}
namespace screen_look {
struct ScreenLook;
}

namespace own_song_screen {

void AddOwnSongs(engine::Scene& scene, const screen_look::ScreenLook& look);

}  // namespace own_song_screen
