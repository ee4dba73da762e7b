// The visitors' waypoints and the authored paths between them: four places to stand in each
// gallery, two by each wall, and from each a path to every other place of the corridor. A walk
// within a gallery curves through the middle of the corridor; one to another gallery passes
// through each entrance on the way, keeping to its own side of the opening so that people
// walking the other way pass by. The visitors' components attach to these objects.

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
constexpr float kDoorX = 0.7f;      // inside the arch's opening (1.6 each side of the middle)
constexpr size_t kPerGallery = 4;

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

}  // namespace

std::vector<Vector3> VisitorWalk(Vector3 start, size_t startGallery, Vector3 end,
                                 size_t endGallery) {
    if (startGallery == endGallery) return {start, (start + end) * 0.5f * Vector3{0.3f, 1, 1}, end};
    std::vector<Vector3> points{start};
    if (startGallery < endGallery) {
        for (size_t g = startGallery; g < endGallery; ++g)
            points.push_back({kDoorX, 0, EntranceZ(g)});
    } else {
        for (size_t g = startGallery; g > endGallery; --g)
            points.push_back({-kDoorX, 0, EntranceZ(g - 1)});
    }
    points.push_back(end);
    return points;
}

void BuildVisitorPaths(MenuBuild& build, size_t galleries) {
    GameObject& manager = build.scene.CreateGameObject("HumanoidPathManager");
    build.parts.humanoidPathManager = &manager;
    const std::vector<Vector3> places = Places(galleries);
    for (size_t i = 0; i < places.size(); ++i) {
        GameObject& waypoint = manager.CreateChild("Waypoint " + std::to_string(i + 1));
        waypoint.transform().SetPosition(places[i]);
        build.parts.waypoints.push_back({&waypoint, {}});
    }
    for (size_t i = 0; i < places.size(); ++i) {
        VisitorWaypoint& from = build.parts.waypoints[i];
        for (size_t j = 0; j < places.size(); ++j) {
            if (j == i) continue;
            GameObject& object =
                from.waypoint->CreateChild("Path to Waypoint " + std::to_string(j + 1));
            auto& path = object.AddComponent<engine::tween::AuthoredPath>();
            path.waypoints = VisitorWalk(places[i], i / kPerGallery, places[j], j / kPerGallery);
            float length = 0;
            for (size_t k = 1; k < path.waypoints.size(); ++k)
                length += glm::length(path.waypoints[k] - path.waypoints[k - 1]);
            path.duration = length / kWalkSpeed;
            from.paths.push_back({&object, j});
        }
    }
}

}  // namespace menu_scene
