#pragma once
// Authoring the walking network in code: a HumanoidPathManager object whose children are the
// named waypoints, each holding the paths that start at it (a VariableHumanoidPath with its
// AuthoredPath). Waypoint names must be unique: paths find their ends by name.

#include "platform/engine/game_object.h"
#include "platform/engine/math.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct WaypointSpec {
    std::string name;
    engine::Vector3 position;  // world, on the floor
    // Where a visitor stopping here looks (at the painting it stops for, see StopFacing); walks
    // that end here come in along it. None: visitors stand as they arrived.
    std::optional<engine::Vector3> facing = {};
};

struct PathSpec {
    std::string from;
    std::vector<std::string> to;       // the waypoints this path may end at
    std::vector<engine::Vector3> via;  // world points walked through, in order
    float duration = 1;                // seconds, before the walk variant's multiplier
};

// A walk from `a` to `b` bending `bend` metres to the side halfway, and coming in along b's
// facing for its last metre when it has one, taking as long as walking it at `pace` metres per
// second does.
PathSpec WalkBetween(const WaypointSpec& a, const WaypointSpec& b, float bend, float pace);

// Builds the network under `parent` and returns the manager's object.
engine::GameObject& BuildHumanoidPaths(engine::GameObject& parent,
                                       const std::vector<WaypointSpec>& waypoints,
                                       const std::vector<PathSpec>& paths, uint64_t seed);

// A network a scene built as plain objects: the manager's children are the waypoints, theirs
// the paths, each path object carrying its AuthoredPath and ending at one waypoint (an index).
struct PlainPath {
    engine::GameObject* path;
    size_t endWaypoint;
};
struct PlainWaypoint {
    engine::GameObject* waypoint;
    std::vector<PlainPath> paths;
};

// Gives such a network the visitors' components, so AddGalleryVisitors can walk it.
void AttachHumanoidPaths(engine::GameObject& manager, const std::vector<PlainWaypoint>& waypoints,
                         uint64_t seed);
