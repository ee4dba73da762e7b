#pragma once
// A waypoint path authored in a scene for path tweens: its world waypoints, the duration of one
// pass and how many passes make up the whole walk.

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/tween/path.h"

#include <cassert>
#include <vector>

namespace engine::tween {

class AuthoredPath : public Component {
  public:
    std::vector<Vector3> waypoints;  // world positions, in walking order
    float duration = 1;              // seconds of one pass
    int loops = 1;
    PathType type = PathType::CatmullRom;

    // The authored duration with its loops included.
    float TotalDuration() const {
        assert(loops >= 1 && "an endless authored path has no total duration");
        return duration * static_cast<float>(loops);
    }
};

}  // namespace engine::tween
