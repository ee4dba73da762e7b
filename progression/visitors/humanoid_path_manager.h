#pragma once
// The gallery's walking network: its direct children are the destination waypoints. Visitors
// ask it for a free waypoint to walk to and for a path that reaches it.

#include "platform/engine/component.h"
#include "platform/engine/random.h"
#include "platform/engine/ref.h"

#include <cstdint>
#include <vector>

class DestinationWaypoint;
class VariableHumanoidPath;

class HumanoidPathManager : public engine::Component {
  public:
    std::vector<engine::Ref<DestinationWaypoint>> allDestinationWaypoints;

    // Seeds the choices, so one gallery walks the same way every time it is built.
    explicit HumanoidPathManager(uint64_t seed = 1) : random_(seed) {}

    void Awake() override;

    // A free waypoint, uniformly; none when every waypoint is taken (the gallery must have more
    // waypoints than visitors).
    DestinationWaypoint* GetRandomDestinationWaypoint();
    // One of `currentWaypoint`'s paths that may end at `newDestinationWaypoint`, uniformly; none
    // when no path fits.
    VariableHumanoidPath* GetNewRandomPath(const DestinationWaypoint& currentWaypoint,
                                           const DestinationWaypoint& newDestinationWaypoint);

  private:
    engine::Random random_;
};
