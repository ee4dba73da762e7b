#pragma once
// The menu scene's builders share this: each adds its part of the scene and records what the
// others (and MenuSceneParts) need.

#include "platform/engine/game_object.h"
#include "platform/engine/math.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/sprite.h"
#include "progression/gallery/paintings_data.h"
#include "scenes/menu/menu_scene.h"

#include <memory>

class Gallery;
class MenuCameraController;
class CameraMoveToDestination;

namespace menu_scene {

struct MenuBuild {
    engine::Scene& scene;
    MenuSceneParts parts;
    Gallery* gallery = nullptr;
    engine::GameObject* camera = nullptr;
    MenuCameraController* cameraController = nullptr;
    CameraMoveToDestination* jumps = nullptr;
    engine::GameObject* labels = nullptr;  // the screen canvas of the world-anchored labels
    float endZ = 0;                        // the end wall
};

// The painting table with small pictures for the walls (decoded once per process).
PaintingsData GalleryPaintings(const ContentLibrary& library);
// The picture a locked painting shows: a dark canvas with a padlock.
std::shared_ptr<engine::Sprite> LockedPaintingSprite();

engine::GameObject& Solid(engine::GameObject& parent, const char* name, engine::PrimitiveType mesh,
                          engine::Vector3 position, engine::Vector3 scale, engine::Color color);
engine::GameObject& Glow(engine::GameObject& parent, const char* name, engine::Vector3 position,
                         float size, engine::Color color);

void BuildCorridor(MenuBuild& build, size_t galleries);
void BuildCamera(MenuBuild& build);
void BuildPaintings(MenuBuild& build, const PaintingsData& data);
void BuildEntrances(MenuBuild& build, size_t galleries);
void BuildOverlay(MenuBuild& build, const PaintingsData& data);
void BuildVisitorPaths(MenuBuild& build, size_t galleries);
void BuildDecorations(MenuBuild& build);

}  // namespace menu_scene
