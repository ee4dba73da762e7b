#include "app/game/game_start.h"

#include "app/flow/flow_driver.h"
#include "app/flow/flow_recorder.h"
#include "platform/engine/engine.h"
#include "scenes/game_scene.h"
#include "scenes/scene_names.h"
#include "scenes/screen_scenes.h"

void StartGame(engine::Engine& engine, const std::shared_ptr<ContentLibrary>& library,
               BootstrapSettings bootstrap, const ownsongs::OwnSongPlaces& ownSongs) {
    engine.resources().Add(ownsongs::OwnSongPlaces::kName,
                           std::make_shared<ownsongs::OwnSongPlaces>(ownSongs));
    engine.resources().Add(ContentLibrary::kResourceName, library);
    bootstrap.catalogueJson = library->catalogueText;
    bootstrap.catalogueSource = (library->folder / "data" / "catalogue.json").string();
    RegisterBootstrapScene(engine.scenes(), std::move(bootstrap));
    RegisterScreenScenes(engine.scenes(), engine.resources());
    RegisterGameScene(engine.scenes(), library);
    engine.scenes().LoadSceneAsync(scene_names::kBootstrap.name);
}

GameFlow WatchGame(engine::Engine& engine) {
    engine::GameObject& object = engine.CreateGameObject("Flow");
    engine.DontDestroyOnLoad(object);
    auto& recorder = object.AddComponent<FlowRecorder>();
    auto& driver = object.AddComponent<FlowDriver>();
    driver.recorder = recorder;
    return {recorder, driver};
}
