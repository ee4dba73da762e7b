/*
 * Measures a waypoint path into a table of running chord lengths on construction, then answers
 * position queries from it. A fraction becomes a distance, a binary search finds the samples on
 * either side, and their points are recomputed from the waypoints and blended. Waypoints, sample
 * count and table must stay in step, so none of them changes after construction.
 */
#include "platform/tween/path.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace engine::tween {

WaypointPath::WaypointPath(std::vector<Vector3> points, PathType type, int samplesPerSegment)
    : points_(std::move(points)), type_(type), samplesPerSegment_(samplesPerSegment) {
    assert(!points_.empty() && "a path needs at least its starting point");
    assert(samplesPerSegment_ >= 1 && "a path needs at least one sample per segment");
    // Four points at 10 samples per segment give 30 samples and 31 table entries; a single point
    // gives no samples, leaving just the 0 and a length of 0.
    const int samples = static_cast<int>(points_.size() - 1) * samplesPerSegment_;
    arcLengths_.reserve(samples + 1);
    arcLengths_.push_back(0);
    Vector3 previous = points_.front();
    for (int i = 1; i <= samples; ++i) {
        const Vector3 point = PointAtSample(static_cast<float>(i));
        arcLengths_.push_back(arcLengths_.back() + glm::length(point - previous));
        previous = point;
    }
}

Vector3 WaypointPath::PointOnSegment(size_t segment, float u) const {
    const Vector3& p1 = points_[segment];
    const Vector3& p2 = points_[segment + 1];
    if (type_ == PathType::Linear) return p1 + (p2 - p1) * u;
    // Uniform Catmull-Rom; the ends stand in for their missing outer neighbours.
    const Vector3& p0 = points_[segment == 0 ? 0 : segment - 1];
    const Vector3& p3 = points_[std::min(segment + 2, points_.size() - 1)];
    const float u2 = u * u;
    const float u3 = u2 * u;
    return 0.5f * (2.0f * p1 + (p2 - p0) * u + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * u3);
}

Vector3 WaypointPath::PointAtSample(float sample) const {
    const size_t segments = points_.size() - 1;
    if (segments == 0) return points_.front();
    const float position = sample / static_cast<float>(samplesPerSegment_);
    // The final sample falls on the end of the last segment: with 3 segments, 30 / 10 gives
    // position 3, clamped to segment 2 with u = 1, so PointOnSegment never reads past the last
    // point.
    const size_t segment = std::min(static_cast<size_t>(position), segments - 1);
    return PointOnSegment(segment, position - static_cast<float>(segment));
}

Vector3 WaypointPath::PointAtFraction(float fraction) const {
    const float distance = std::clamp(fraction, 0.0f, 1.0f) * length();
    if (length() <= 0) return points_.back();
    // The last sample whose distance from the start does not exceed `distance`.
    auto after = std::upper_bound(arcLengths_.begin(), arcLengths_.end(), distance);
    if (after == arcLengths_.end()) return points_.back();
    // The table starts at 0 and the distance is not negative, so `after` is past the first entry.
    // With lengths 0, 2, 5 and distance 3, `after` is entry 2, `before` is 1 and `within` is 1/3.
    const size_t before = static_cast<size_t>(after - arcLengths_.begin()) - 1;
    const float span = *after - arcLengths_[before];
    const float within = span > 0 ? (distance - arcLengths_[before]) / span : 0;
    // Along the chord the table measured: the curve's own parameter is uneven within a sample.
    const Vector3 from = PointAtSample(static_cast<float>(before));
    return from + (PointAtSample(static_cast<float>(before + 1)) - from) * within;
}

}  // namespace engine::tween
