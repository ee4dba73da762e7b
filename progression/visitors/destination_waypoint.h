#pragma once
// A point of the gallery where a visitor may stand. Its direct children are the paths that
// start here. At most one visitor stands at, or walks to, a waypoint at a time.

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <vector>

class VariableHumanoidPath;

class DestinationWaypoint : public engine::Component {
  public:
    bool occupied = false;  // a visitor stands here or is walking here
    std::vector<engine::Ref<VariableHumanoidPath>> myPaths;

    void Awake() override;

    const std::vector<engine::Ref<VariableHumanoidPath>>& GetAllThePathsLogic() const {
        return myPaths;
    }
    VariableHumanoidPath* GetTargetPath(size_t index) const;
    bool GetIsOccupied() const { return occupied; }
    void SetIsOccupied(bool value) { occupied = value; }
};
