#include "ownsongs/import/own_song_places.h"

#include "ownsongs/import/song_drives.h"
#include "platform/engine/engine.h"
#include "platform/engine/preferences.h"

namespace ownsongs {

OwnSongPlaces PlacesOf(engine::Engine& engine) {
    // LoadAll: a missing record is no fault, so no warning about it.
    for (const auto& places : engine.resources().LoadAll<OwnSongPlaces>())
        return *places;
    return {};
}

std::vector<std::filesystem::path> SongRoots(engine::Engine& engine) {
    const std::string setting = engine::Preferences::IsOpen()
                                    ? engine::Preferences::GetString(kMusicDirsKey)
                                    : std::string();
    return MusicRoots(PlacesOf(engine).musicDirs, setting);
}

}  // namespace ownsongs
