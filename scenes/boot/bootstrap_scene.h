#pragma once
// The bootstrap scene, the first one: the service registry with the song catalogue and the
// state machine under it, every screen state a component of its own child of the machine.
// Registered as "bootstrap", build index 0 (scene_names.h). When the scene starts the registry
// makes its services, the machine enters the initialisation state, which fetches the catalogue
// and goes home, or straight into the start song's run.

#include "services/ads/video_ads_mode.h"

#include <string>

namespace engine {
class Scene;
class SceneManager;
}  // namespace engine

struct BootstrapSettings {
    std::string catalogueJson;                       // the catalogue service's text
    std::string catalogueSource = "catalogue.json";  // names the text in its errors
    // What every rewarded video ends in: watch (a player watches the overlay) unless --ads says.
    Kivomar::HarborSDK::VideoAdsMode videoAds = Kivomar::HarborSDK::VideoAdsMode::watch;
    std::string startSong;    // a catalogue song's id: the start-up plays it; empty: home
    float splashSeconds = 0;  // the splash's least time before home (real seconds)
};

void RegisterBootstrapScene(engine::SceneManager& scenes, BootstrapSettings settings);

// Builds the scene's objects into `scene` (what the registered builder runs).
void BuildBootstrapScene(engine::Scene& scene, const BootstrapSettings& settings);
