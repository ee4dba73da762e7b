#pragma once
// One authored walk from its parent waypoint to any of `lastWaypoints`. The walk itself (its
// points and duration) is the AuthoredPath on the same object.

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/tween/authored_path.h"

#include <string_view>
#include <vector>

class DestinationWaypoint;

class VariableHumanoidPath : public engine::Component {
  public:
    std::vector<engine::Ref<DestinationWaypoint>> lastWaypoints;  // where this path may end
    engine::Ref<engine::tween::AuthoredPath> myPath;

    void Awake() override;

    const std::vector<engine::Ref<DestinationWaypoint>>& GetMyWaypoints() const {
        return lastWaypoints;
    }
    engine::tween::AuthoredPath* GetMyPath() const { return myPath.get(); }
    // Waypoints are told apart by object name, so their names must be unique.
    bool CheckIfPathContainsWaypoint(std::string_view pointName) const;
};
