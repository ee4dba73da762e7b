/*
 * Builds the walking network as a tree of objects, manager over waypoints over paths, or adds the
 * components to a tree that already stands. A path's start is given by its parent waypoint and its
 * possible ends by references, so every waypoint's component has to exist before the paths are
 * linked. WalkBetween works out a route's points and duration beforehand, as input for the
 * building.
 */
#include "progression/visitors/visitor_paths.h"

#include "platform/engine/engine.h"
#include "platform/engine/transform.h"
#include "platform/tween/authored_path.h"
#include "platform/tween/path.h"
#include "progression/visitors/destination_waypoint.h"
#include "progression/visitors/humanoid_path_manager.h"
#include "progression/visitors/stop_facing.h"
#include "progression/visitors/variable_humanoid_path.h"

#include <cassert>
#include <map>

namespace {
constexpr float kApproach = 1;  // metres walked along a stop's facing before it
}  // namespace

PathSpec WalkBetween(const WaypointSpec& a, const WaypointSpec& b, float bend, float pace) {
    const engine::Vector3 along = b.position - a.position;
    // The walk's direction turned a quarter on the floor: along (0, 0, 4) gives side (-1, 0, 0),
    // so a bend of 1 moves the halfway point one metre towards -x, and a negative bend the other
    // way. Two waypoints at one spot give no side rather than a division by zero.
    const engine::Vector3 side = glm::length(along) > 0
                                     ? glm::normalize(engine::Vector3{-along.z, 0, along.x})
                                     : engine::Vector3{};
    PathSpec path{a.name, {b.name}, {a.position + along * 0.5f + side * bend}, 1};
    if (b.facing && glm::length(*b.facing) > 0) {
        // With b at (0, 0, 4) facing +z this adds (0, 0, 3), so the walker arrives already heading
        // the way it will look.
        path.via.push_back(b.position - glm::normalize(*b.facing) * kApproach);
    }
    std::vector<engine::Vector3> points{a.position};
    points.insert(points.end(), path.via.begin(), path.via.end());
    points.push_back(b.position);
    const engine::tween::WaypointPath curve(points, engine::tween::PathType::CatmullRom);
    // Measured along the curve, not the straight line, so a bend adds time: 5 metres at a pace of
    // 1.25 take 4 seconds. `pace` must be above zero.
    path.duration = curve.length() / pace;
    return path;
}

namespace {

engine::GameObject& BuildNetwork(engine::GameObject& parent,
                                 const std::vector<WaypointSpec>& waypoints,
                                 const std::vector<PathSpec>& paths, uint64_t seed) {
    engine::GameObject& managerObject = parent.CreateChild("HumanoidPathManager");
    managerObject.AddComponent<HumanoidPathManager>(seed);
    std::map<std::string, DestinationWaypoint*> byName;
    for (const WaypointSpec& place : waypoints) {
        engine::GameObject& waypoint = managerObject.CreateChild(place.name);
        waypoint.transform().SetPosition(place.position);
        assert(!byName.contains(place.name) && "waypoint names must be unique");
        // Routes name their ends, so this map turns names into components; a repeated name would
        // replace the earlier waypoint here.
        byName[place.name] = &waypoint.AddComponent<DestinationWaypoint>();
        // Without a facing no StopFacing is added, and IdleFacing then leaves the visitor's
        // rotation alone.
        if (place.facing) waypoint.AddComponent<StopFacing>().facing = *place.facing;
    }
    for (const PathSpec& route : paths) {
        assert(byName.contains(route.from) && "a path starts at a waypoint that is not there");
        engine::GameObject& from = byName.at(route.from)->gameObject();
        // `route.to` needs at least one end, since the first one names the object.
        engine::GameObject& pathObject = from.CreateChild(route.from + " to " + route.to.front());
        auto& authored = pathObject.AddComponent<engine::tween::AuthoredPath>();
        authored.waypoints = route.via;
        authored.duration = route.duration;
        auto& path = pathObject.AddComponent<VariableHumanoidPath>();
        for (const std::string& end : route.to) {
            assert(byName.contains(end) && "a path ends at a waypoint that is not there");
            path.lastWaypoints.emplace_back(byName.at(end));
        }
    }
    return managerObject;
}

}  // namespace

engine::GameObject& BuildHumanoidPaths(engine::GameObject& parent,
                                       const std::vector<WaypointSpec>& waypoints,
                                       const std::vector<PathSpec>& paths, uint64_t seed) {
    engine::GameObject* built = nullptr;
    // Built as one piece: the waypoints and the manager collect their children when they wake.
    parent.engine().Build([&] { built = &BuildNetwork(parent, waypoints, paths, seed); });
    return *built;
}

void AttachHumanoidPaths(engine::GameObject& manager, const std::vector<PlainWaypoint>& waypoints,
                         uint64_t seed) {
    manager.engine().Build([&] {
        std::vector<DestinationWaypoint*> stops;
        for (const PlainWaypoint& waypoint : waypoints) {
            assert(waypoint.waypoint->parent() == &manager &&
                   "waypoints are the manager's children");
            stops.push_back(&waypoint.waypoint->AddComponent<DestinationWaypoint>());
        }
        // A second pass, because a path may end at a waypoint listed after its own; `endWaypoint`
        // counts in the order of `waypoints`, from 0.
        for (const PlainWaypoint& waypoint : waypoints) {
            for (const PlainPath& plain : waypoint.paths) {
                assert(plain.endWaypoint < stops.size() && "a path ends past the waypoints");
                auto& path = plain.path->AddComponent<VariableHumanoidPath>();
                path.lastWaypoints.emplace_back(stops[plain.endWaypoint]);
            }
        }
        manager.AddComponent<HumanoidPathManager>(seed);
    });
}
