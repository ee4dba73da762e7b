/*
 * Chooses where a visitor walks next and by which path. Both choices gather the candidates in a
 * list and draw from the same generator, so the order in which visitors ask affects what they get.
 * Nothing is claimed here: the caller must mark the waypoints as occupied or free, and must handle
 * a null answer.
 */
#include "progression/visitors/humanoid_path_manager.h"

#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "progression/visitors/destination_waypoint.h"
#include "progression/visitors/variable_humanoid_path.h"

#include <string>

void HumanoidPathManager::Awake() {
    allDestinationWaypoints.clear();
    for (size_t i = 0; i < gameObject().childCount(); ++i) {
        if (auto* waypoint = gameObject().child(i).GetComponent<DestinationWaypoint>()) {
            allDestinationWaypoints.emplace_back(waypoint);
        }
    }
}

DestinationWaypoint* HumanoidPathManager::GetRandomDestinationWaypoint() {
    std::vector<DestinationWaypoint*> free;
    for (const engine::Ref<DestinationWaypoint>& waypoint : allDestinationWaypoints) {
        if (waypoint && !waypoint->GetIsOccupied()) free.push_back(waypoint.get());
    }
    if (free.empty()) {
        engine::LogWarning("visitors: every waypoint of '" + gameObject().name() +
                           "' is taken; a gallery needs more waypoints than visitors");
        return nullptr;
    }
    // The upper bound is left out, so 3 free waypoints give an index from 0 to 2.
    DestinationWaypoint* chosen =
        free[static_cast<size_t>(random_.NextRange(0, static_cast<int>(free.size())))];
    engine::Log("TARGET WAYPOINT: " + chosen->gameObject().name());
    return chosen;
}

// A path is matched by the name of the destination's object, so waypoints sharing a name could not
// be told apart.
VariableHumanoidPath* HumanoidPathManager::GetNewRandomPath(
    const DestinationWaypoint& currentWaypoint, const DestinationWaypoint& newDestinationWaypoint) {
    std::vector<VariableHumanoidPath*> fitting;
    const auto& paths = currentWaypoint.GetAllThePathsLogic();
    for (const engine::Ref<VariableHumanoidPath>& path : paths) {
        engine::Log("_CHECKING: " + std::to_string(paths.size()));
        if (path && path->CheckIfPathContainsWaypoint(newDestinationWaypoint.gameObject().name())) {
            fitting.push_back(path.get());
        }
    }
    engine::Log("COUNT: " + std::to_string(fitting.size()));
    // Returns before the draw, so a failed search does not advance the generator.
    if (fitting.empty()) return nullptr;
    const int chosen = random_.NextRange(0, static_cast<int>(fitting.size()));
    engine::Log("CHOOSED: " + std::to_string(chosen));
    engine::Log("________");
    return fitting[static_cast<size_t>(chosen)];
}
