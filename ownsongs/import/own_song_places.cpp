#include "ownsongs/import/own_song_places.h"

#include "platform/engine/engine.h"

namespace ownsongs {

OwnSongPlaces PlacesOf(engine::Engine& engine) {
    // LoadAll: a missing record is no fault, so no warning about it.
    for (const auto& places : engine.resources().LoadAll<OwnSongPlaces>())
        return *places;
    return {};
}

}  // namespace ownsongs
