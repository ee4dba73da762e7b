/*
 * Gathers the paths among a waypoint's direct children at Awake and hands them out by index;
 * children without a path component are skipped, so an index counts paths, not children.
 */
#include "progression/visitors/destination_waypoint.h"

#include "platform/engine/game_object.h"
#include "progression/visitors/variable_humanoid_path.h"

#include <cassert>

void DestinationWaypoint::Awake() {
    myPaths.clear();
    for (size_t i = 0; i < gameObject().childCount(); ++i) {
        if (auto* path = gameObject().child(i).GetComponent<VariableHumanoidPath>()) {
            myPaths.emplace_back(path);
        }
    }
}

VariableHumanoidPath* DestinationWaypoint::GetTargetPath(size_t index) const {
    assert(index < myPaths.size() && "GetTargetPath: index past the waypoint's paths");
    return myPaths[index].get();
}
