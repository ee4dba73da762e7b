#pragma once
// The menu scene's builders share this: each adds its part of the scene and records what the
// others (and MenuSceneParts) need.

#include "platform/engine/game_object.h"
#include "platform/engine/math.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/sprite.h"
#include "progression/gallery/paintings_data.h"
#include "scenes/menu/menu_scene.h"

#include <filesystem>
#include <memory>

class Gallery;
class MenuCameraController;
class CameraMoveToDestination;
namespace engine {
class Camera;
}

namespace menu_scene {

struct MenuBuild {
    engine::Scene& scene;
    MenuSceneParts parts;
    Gallery* gallery = nullptr;
    engine::GameObject* camera = nullptr;
    MenuCameraController* cameraController = nullptr;
    CameraMoveToDestination* jumps = nullptr;
    engine::GameObject* labels = nullptr;        // the screen canvas of the world-anchored labels
    float endZ = 0;                              // the end wall
    std::filesystem::path paintingsFolder = {};  // the full pictures, for the share
    engine::GameObject* hud = nullptr;           // the arrows' canvas
    engine::Camera* eye = nullptr;               // the corridor's camera, on a child of `camera`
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
void BuildTutorialHints(MenuBuild& build);
// The overview of every painting on the picture strip, and the HUD button that opens it.
void BuildArtStrip(MenuBuild& build);
void BuildVisitorPaths(MenuBuild& build, size_t galleries);
// The points a visitor's walk passes from `start` in gallery `startGallery` to `end` in
// `endGallery`: through the middle within one gallery, through each entrance between two.
std::vector<engine::Vector3> VisitorWalk(engine::Vector3 start, size_t startGallery,
                                         engine::Vector3 end, size_t endGallery);
void BuildDecorations(MenuBuild& build);

}  // namespace menu_scene
