#pragma once
// The menu scene, registered as "home": the walk-through gallery (a corridor along +z with the
// painting table on its two walls, divided by entrances into galleries of six), the menu camera,
// the home screen over it, the painting selector, the arrows and the unlock popup.
//
// What other pieces attach to is kept in MenuSceneParts: the paintings (left and right lanes),
// the entrances and the visitors' waypoint hierarchy (a "HumanoidPathManager" object whose
// children are the waypoints, whose children are the authored paths leaving them).

#include "core/catalogue/content_library.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Scene;
class SceneManager;
}  // namespace engine
class GalleryPainting;
class GalleryEntrance;

namespace menu_scene {

// One authored path of the visitors' hierarchy and the waypoint (index) it ends at.
struct VisitorPath {
    engine::GameObject* path;  // carries an engine::tween::AuthoredPath
    size_t endWaypoint;
};

struct VisitorWaypoint {
    engine::GameObject* waypoint;
    std::vector<VisitorPath> paths;
};

struct MenuSceneParts {
    engine::GameObject* gallery = nullptr;    // carries Gallery
    std::vector<GalleryPainting*> paintings;  // table order
    std::vector<GalleryEntrance*> entrances;  // corridor order, the lobby's first
    engine::GameObject* humanoidPathManager = nullptr;
    std::vector<VisitorWaypoint> waypoints;  // children of humanoidPathManager, in order
};

// The corridor's numbers, in world units.
inline constexpr int kPaintingsPerGallery = 6;
inline constexpr float kLaneStartZ = 4;  // painting 0
inline constexpr float kWallX = 3.4f;    // the lanes; the walls stand just behind them
inline constexpr float kCameraHeight = 1.7f;
inline constexpr float kCameraStartZ = -4;

// The world z of painting `index` and of the entrance after gallery `gallery`.
float PaintingZ(size_t index);
float EntranceZ(size_t gallery);

void RegisterMenuScene(engine::SceneManager& scenes, std::shared_ptr<ContentLibrary> library);

// Builds everything into `scene`.
MenuSceneParts BuildMenuScene(engine::Scene& scene, const ContentLibrary& library);

}  // namespace menu_scene
