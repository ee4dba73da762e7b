#pragma once
// The game scene: the table, the paddle and its volumes, the drops' flight anchors and
// template, the canvas, the camera rig and the run's screens. Registered as "game", build
// index 1 (scene_names.h).

#include "core/catalogue/content_library.h"
#include "scenes/game/studio_look.h"
#include "scenes/scene_names.h"

#include <memory>
#include <string>

namespace engine {
class SceneManager;
class Scene;
}  // namespace engine

inline constexpr const char* kGameSceneName = scene_names::kGame.name;
inline constexpr int kGameSceneBuildIndex = scene_names::kGame.buildIndex;

// What the scene takes from outside its content: the remote configuration's values.
struct GameSceneSettings {
    // "Camera_follow_paddle": "1" makes the camera follow the paddle. Empty, the
    // configuration's default, until a remote configuration is fetched.
    std::string cameraFollowPaddle;
};

// Every build of the scene reads `library`, which the registration keeps alive; its runs
// prepare their songs' data assets in it. The studio's look (textures, sounds, the starting
// skin's colours) is read from the library's folder here, once, and shared by every build.
void RegisterGameScene(engine::SceneManager& scenes, std::shared_ptr<ContentLibrary> library,
                       GameSceneSettings settings = {});

// Builds the scene's objects into `scene` (what the registered builder runs).
void BuildGameScene(engine::Scene& scene, const std::shared_ptr<ContentLibrary>& library,
                    const StudioLook& look, const GameSceneSettings& settings = {});
