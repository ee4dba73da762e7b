#pragma once
// The one start-up of the game, the same in the window and headless: every scene registered,
// then the bootstrap scene, whose registry makes the services and starts the state machine; the
// initialisation state fetches the catalogue and goes home, or into the start song's run.

#include "core/catalogue/content_library.h"
#include "ownsongs/import/own_song_places.h"
#include "scenes/boot/bootstrap_scene.h"

#include <memory>

namespace engine {
class Engine;
}
class FlowDriver;
class FlowRecorder;

// Registers the bootstrap, screen and game scenes with `library` and asks for the bootstrap
// scene. `bootstrap` gives the start song and the video outcome; the catalogue comes from the
// library. The library and `ownSongs` go into the resources, for the menu's music and the
// own-song import.
void StartGame(engine::Engine& engine, const std::shared_ptr<ContentLibrary>& library,
               BootstrapSettings bootstrap, const ownsongs::OwnSongPlaces& ownSongs = {});

struct GameFlow {
    FlowRecorder& recorder;
    FlowDriver& driver;
};

// A flow recorder and driver on an object kept across scene changes. Call it before the
// bootstrap scene has loaded (with StartGame, before the next frame) so the recorder sees the
// first transition.
GameFlow WatchGame(engine::Engine& engine);
