#pragma once
// The game scene: the table, the paddle and its volumes, the drops' flight anchors and
// template, the canvas, the camera rig and the run's screens. Registered as "game", build
// index 1 (scene_names.h).

#include "scenes/game_content.h"
#include "scenes/scene_names.h"

#include <memory>

namespace engine {
class SceneManager;
class Scene;
}  // namespace engine

inline constexpr const char* kGameSceneName = scene_names::kGame.name;
inline constexpr int kGameSceneBuildIndex = scene_names::kGame.buildIndex;

void RegisterGameScene(engine::SceneManager& scenes,
                       std::shared_ptr<const GameSceneContent> content);

// Builds the scene's objects into `scene` (what the registered builder runs).
void BuildGameScene(engine::Scene& scene, const GameSceneContent& content);
