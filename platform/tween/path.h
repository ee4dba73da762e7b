#pragma once
// A curve through waypoints, walked at constant speed: each segment is sampled
// `samplesPerSegment` times to measure its arc length, and a fraction of the whole length is
// mapped back to a point through that table, on the chord between two samples. Catmull-Rom curves
// pass through every waypoint (the end points are repeated as their own neighbours); linear paths
// are straight segments.

#include "platform/engine/math.h"

#include <vector>

namespace engine::tween {

enum class PathType { Linear, CatmullRom };

class WaypointPath {
  public:
    // `points` holds at least one point; the first is where the path starts.
    WaypointPath(std::vector<Vector3> points, PathType type, int samplesPerSegment = 10);

    float length() const { return arcLengths_.back(); }
    const std::vector<Vector3>& points() const { return points_; }

    // The point `fraction` (clamped to [0, 1]) of the arc length along the path.
    Vector3 PointAtFraction(float fraction) const;

  private:
    Vector3 PointOnSegment(size_t segment, float u) const;
    Vector3 PointAtSample(float sample) const;

    std::vector<Vector3> points_;
    PathType type_;
    int samplesPerSegment_;
    std::vector<float> arcLengths_;  // length from the start to each sample; one more than samples
};

}  // namespace engine::tween
