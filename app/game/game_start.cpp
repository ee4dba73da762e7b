/*
 * Puts what the scenes need into the engine's resources, registers the scenes, then asks for the
 * bootstrap scene. Separately, WatchGame sets up one lasting object whose driver is linked to the
 * recorder beside it.
 */
#include "app/game/game_start.h"

#include "app/flow/flow_driver.h"
#include "app/flow/flow_recorder.h"
#include "core/registry/configuration_files.h"
#include "core/registry/firebase_configuration.h"
#include "platform/engine/engine.h"
#include "scenes/game/game_scene.h"
#include "scenes/scene_names.h"
#include "scenes/screens/screen_scenes.h"
#include "services/ads/iron_source_configuration.h"
#include "services/attribution/appsflyer_configuration.h"

void StartGame(engine::Engine& engine, const std::shared_ptr<ContentLibrary>& library,
               BootstrapSettings bootstrap, const ownsongs::OwnSongPlaces& ownSongs) {
    // The resources get their own copy, because `ownSongs` may be the default argument, a
    // temporary gone once the call ends.
    engine.resources().Add(ownsongs::OwnSongPlaces::kName,
                           std::make_shared<ownsongs::OwnSongPlaces>(ownSongs));
    engine.resources().Add(ContentLibrary::kResourceName, library);
    // Overwrites any catalogue the caller set, and must come before `bootstrap` is moved into the
    // scene registration below.
    bootstrap.catalogueJson = library->catalogueText;
    bootstrap.catalogueSource = (library->folder / "data" / "catalogue.json").string();
    const std::filesystem::path configs = library->folder / "config";
    Kivomar::HarborSDK::AddConfigurationFiles<Kivomar::HarborSDK::IronSourceConfiguration>(
        engine.resources(), configs, Kivomar::HarborSDK::ParseIronSourceConfiguration);
    Kivomar::HarborSDK::AddConfigurationFiles<Kivomar::HarborSDK::AppsflyerConfiguration>(
        engine.resources(), configs, Kivomar::HarborSDK::ParseAppsflyerConfiguration);
    Kivomar::HarborSDK::AddConfigurationFiles<Kivomar::HarborSDK::FirebaseConfiguration>(
        engine.resources(), configs, Kivomar::HarborSDK::ParseFirebaseConfiguration);
    RegisterBootstrapScene(engine.scenes(), std::move(bootstrap));
    RegisterScreenScenes(engine.scenes(), engine.resources(), library);
    RegisterGameScene(engine.scenes(), library);
    // Requested last, so the resources and the other scenes are in place before loading begins.
    engine.scenes().LoadSceneAsync(scene_names::kBootstrap.name);
}

GameFlow WatchGame(engine::Engine& engine) {
    engine::GameObject& object = engine.CreateGameObject("Flow");
    // Without this the first scene change would destroy the object, and the references returned
    // below would dangle.
    engine.DontDestroyOnLoad(object);
    auto& recorder = object.AddComponent<FlowRecorder>();
    auto& driver = object.AddComponent<FlowDriver>();
    driver.recorder = recorder;
    return {recorder, driver};
}
