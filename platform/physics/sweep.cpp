#include "platform/physics/sweep.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace engine {
namespace {

// Cross products of (nearly) parallel edges give no axis; the face axes cover those cases.
constexpr float kDegenerateAxis = 1e-6f;

template <class>
constexpr bool kAlwaysFalse = false;

// How far a box reaches along `axis` from its centre (in units of the axis' length).
float Reach(const OrientedBox& box, Vector3 axis) {
    return box.halfSize.x * std::abs(glm::dot(box.axes[0], axis)) +
           box.halfSize.y * std::abs(glm::dot(box.axes[1], axis)) +
           box.halfSize.z * std::abs(glm::dot(box.axes[2], axis));
}

// Squared distance from `point` (in the box's frame) to a box of half size `half` at the origin.
float SquaredDistanceToBox(Vector3 point, Vector3 half) {
    const Vector3 outside = glm::max(glm::abs(point) - half, Vector3(0));
    return glm::dot(outside, outside);
}

}  // namespace

bool OverlapsAlong(const SphereShape& a, const SphereShape& b, Vector3 motion) {
    const Vector3 start = b.center - a.center;
    const float length = glm::dot(motion, motion);
    const float t = length > 0 ? std::clamp(-glm::dot(start, motion) / length, 0.0f, 1.0f) : 0;
    const Vector3 closest = start + motion * t;
    const float reach = a.radius + b.radius;
    return glm::dot(closest, closest) <= reach * reach;
}

bool OverlapsAlong(const OrientedBox& box, const SphereShape& sphere, Vector3 motion) {
    // The centre's path in the box's frame. Its squared distance to the box is convex along the
    // path and, between the moments the path crosses a face plane, one quadratic: the least
    // value of each piece is at its vertex or an end.
    const glm::mat3 toBox = glm::transpose(box.axes);
    const Vector3 start = toBox * (sphere.center - box.center);
    const Vector3 move = toBox * motion;
    const Vector3 half = box.halfSize;
    std::vector<float> cuts{0, 1};
    for (int i = 0; i < 3; ++i) {
        if (move[i] == 0) continue;
        for (float plane : {-half[i], half[i]}) {
            const float t = (plane - start[i]) / move[i];
            if (t > 0 && t < 1) cuts.push_back(t);
        }
    }
    std::sort(cuts.begin(), cuts.end());
    const float reach = sphere.radius * sphere.radius;
    for (size_t piece = 0; piece + 1 < cuts.size(); ++piece) {
        const float from = cuts[piece], to = cuts[piece + 1];
        const Vector3 middle = start + move * ((from + to) / 2);
        float slope = 0, pull = 0;  // the piece's quadratic: its vertex is at -pull / slope
        for (int i = 0; i < 3; ++i) {
            if (std::abs(middle[i]) <= half[i]) continue;
            const float face = middle[i] > 0 ? half[i] : -half[i];
            slope += move[i] * move[i];
            pull += move[i] * (start[i] - face);
        }
        const float t = slope > 0 ? std::clamp(-pull / slope, from, to) : from;
        if (SquaredDistanceToBox(start + move * t, half) <= reach) return true;
    }
    return false;
}

bool OverlapsAlong(const OrientedBox& a, const OrientedBox& b, Vector3 motion) {
    std::array<Vector3, 15> axes;
    size_t count = 0;
    for (int i = 0; i < 3; ++i) {
        axes[count++] = a.axes[i];
        axes[count++] = b.axes[i];
    }
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            const Vector3 cross = glm::cross(a.axes[i], b.axes[j]);
            if (glm::dot(cross, cross) > kDegenerateAxis) axes[count++] = cross;
        }
    }
    // On each axis the gap between the centres changes linearly over the move; the boxes
    // overlap while it is within their reaches. They touch if those spans share a moment.
    float enter = 0, leave = 1;
    const Vector3 offset = b.center - a.center;
    for (size_t k = 0; k < count; ++k) {
        const Vector3 axis = axes[k];
        const float reach = Reach(a, axis) + Reach(b, axis);
        const float gap = glm::dot(offset, axis);
        const float speed = glm::dot(motion, axis);
        if (speed == 0) {
            if (std::abs(gap) > reach) return false;
            continue;
        }
        const float t1 = (-reach - gap) / speed, t2 = (reach - gap) / speed;
        enter = std::max(enter, std::min(t1, t2));
        leave = std::min(leave, std::max(t1, t2));
        if (enter > leave) return false;
    }
    return true;
}

bool OverlapsAlong(const CollisionShape& a, const CollisionShape& b, Vector3 motion) {
    if (motion == Vector3(0)) return Overlaps(a, b);
    return std::visit(
        [motion](const auto& x, const auto& y) {
            using X = std::decay_t<decltype(x)>;
            using Y = std::decay_t<decltype(y)>;
            if constexpr (std::is_same_v<X, Y>) {
                return OverlapsAlong(x, y, motion);
            } else if constexpr (std::is_same_v<X, OrientedBox>) {
                return OverlapsAlong(x, y, motion);
            } else if constexpr (std::is_same_v<Y, OrientedBox>) {
                return OverlapsAlong(y, x, -motion);  // the box stands, the sphere moves back
            } else {
                static_assert(kAlwaysFalse<X>, "a shape pair without a sweep test");
            }
        },
        a, b);
}

Vector3 CentreOf(const CollisionShape& shape) {
    return std::visit([](const auto& s) { return s.center; }, shape);
}

CollisionShape Moved(const CollisionShape& shape, Vector3 offset) {
    return std::visit(
        [offset](auto s) -> CollisionShape {
            s.center += offset;
            return s;
        },
        shape);
}

}  // namespace engine
