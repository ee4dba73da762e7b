// The visitors' waypoints and the authored paths between them: four places to stand in each
// gallery, two by each wall, and from each a path to every other place of its gallery, curving
// through the middle of the corridor. The visitors' components attach to these objects.

#include "platform/engine/scene.h"
#include "platform/engine/transform.h"
#include "platform/tween/authored_path.h"
#include "scenes/menu/menu_scene_parts.h"

#include <glm/geometric.hpp>

namespace menu_scene {

using engine::GameObject;
using engine::Vector3;

namespace {

constexpr float kStandX = 1.5f;     // in front of the paintings, clear of the camera's line
constexpr float kWalkSpeed = 1.1f;  // metres per second, an unhurried stroll

std::vector<Vector3> Places(size_t galleries) {
    std::vector<Vector3> places;
    for (size_t g = 0; g < galleries; ++g) {
        const float nearZ = PaintingZ(g * kPaintingsPerGallery + 1);
        const float farZ = PaintingZ(g * kPaintingsPerGallery + 4);
        for (const float z : {nearZ, farZ}) {
            places.push_back({-kStandX, 0, z});
            places.push_back({kStandX, 0, z});
        }
    }
    return places;
}

engine::tween::AuthoredPath& AddPath(GameObject& from, const std::string& name, Vector3 start,
                                     Vector3 end) {
    GameObject& object = from.CreateChild(name);
    auto& path = object.AddComponent<engine::tween::AuthoredPath>();
    const Vector3 middle = (start + end) * 0.5f * Vector3{0.3f, 1, 1};
    path.waypoints = {start, middle, end};
    path.duration = (glm::length(middle - start) + glm::length(end - middle)) / kWalkSpeed;
    return path;
}

}  // namespace

void BuildVisitorPaths(MenuBuild& build, size_t galleries) {
    GameObject& manager = build.scene.CreateGameObject("HumanoidPathManager");
    build.parts.humanoidPathManager = &manager;
    const std::vector<Vector3> places = Places(galleries);
    for (size_t i = 0; i < places.size(); ++i) {
        GameObject& waypoint = manager.CreateChild("Waypoint " + std::to_string(i + 1));
        waypoint.transform().SetPosition(places[i]);
        build.parts.waypoints.push_back({&waypoint, {}});
    }
    constexpr size_t kPerGallery = 4;
    for (size_t i = 0; i < places.size(); ++i) {
        const size_t first = i / kPerGallery * kPerGallery;
        for (size_t j = first; j < first + kPerGallery; ++j) {
            if (j == i) continue;
            AddPath(*build.parts.waypoints[i].waypoint, "Path to Waypoint " + std::to_string(j + 1),
                    places[i], places[j]);
            build.parts.waypoints[i].paths.push_back(
                {&build.parts.waypoints[i].waypoint->child(build.parts.waypoints[i].paths.size()),
                 j});
        }
    }
}

}  // namespace menu_scene
