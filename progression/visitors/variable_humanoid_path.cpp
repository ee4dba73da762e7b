/*
 * Holds the ends one walk may have and answers whether a named waypoint is among them.
 */
#include "progression/visitors/variable_humanoid_path.h"

#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "progression/visitors/destination_waypoint.h"

#include <string>

void VariableHumanoidPath::Awake() {
    // Looked up once, so the AuthoredPath must be on the object before this wakes.
    myPath = GetComponent<engine::tween::AuthoredPath>();
}

bool VariableHumanoidPath::CheckIfPathContainsWaypoint(std::string_view pointName) const {
    for (const engine::Ref<DestinationWaypoint>& waypoint : lastWaypoints) {
        // Empty references are skipped; an empty list, or one without the name, gives false.
        if (!waypoint) continue;
        const std::string& name = waypoint->gameObject().name();
        engine::Log("..COMAPRING: " + name + " TO: " + std::string(pointName));
        if (name == pointName) {
            engine::Log("FOUND POINT: " + std::string(pointName));
            return true;
        }
    }
    return false;
}
