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

// The first t in [from, to] where a t² + b t + c comes down to `limit`, for a convex quadratic
// that starts above it. A nearer root before `from` means it is moving away.
std::optional<float> FirstReach(float a, float b, float c, float limit, float from, float to) {
    if (a <= 0) return std::nullopt;  // moving along the faces: the distance stays
    const float discriminant = b * b - 4 * a * (c - limit);
    if (discriminant < 0) return std::nullopt;
    const float t = (-b - std::sqrt(discriminant)) / (2 * a);
    if (t < from || t > to) return std::nullopt;
    return t;
}

}  // namespace

std::optional<float> ContactAlong(const SphereShape& a, const SphereShape& b, Vector3 motion) {
    const Vector3 start = b.center - a.center;
    const float reach = a.radius + b.radius;
    if (glm::dot(start, start) <= reach * reach) return 0.0f;
    // |start + t motion|² = reach²: the nearer root, if it lies on the way.
    return FirstReach(glm::dot(motion, motion), 2 * glm::dot(start, motion), glm::dot(start, start),
                      reach * reach, 0, 1);
}

std::optional<float> ContactAlong(const OrientedBox& box, const SphereShape& sphere,
                                  Vector3 motion) {
    // The centre's path in the box's frame. Its squared distance to the box is convex along the
    // path and, between the moments the path crosses a face plane, one quadratic: the first
    // piece that comes within the radius holds the first touch.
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
    const float limit = sphere.radius * sphere.radius;
    for (size_t piece = 0; piece + 1 < cuts.size(); ++piece) {
        const float from = cuts[piece], to = cuts[piece + 1];
        if (SquaredDistanceToBox(start + move * from, half) <= limit) return from;
        const Vector3 middle = start + move * ((from + to) / 2);
        float a = 0, b = 0, c = 0;  // the piece's quadratic over the faces it lies beyond
        for (int i = 0; i < 3; ++i) {
            if (std::abs(middle[i]) <= half[i]) continue;
            const float beyond = start[i] - (middle[i] > 0 ? half[i] : -half[i]);
            a += move[i] * move[i];
            b += 2 * move[i] * beyond;
            c += beyond * beyond;
        }
        if (const auto t = FirstReach(a, b, c, limit, from, to)) return t;
    }
    return std::nullopt;
}

std::optional<float> ContactAlong(const OrientedBox& a, const OrientedBox& b, Vector3 motion) {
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
            if (std::abs(gap) > reach) return std::nullopt;
            continue;
        }
        const float t1 = (-reach - gap) / speed, t2 = (reach - gap) / speed;
        enter = std::max(enter, std::min(t1, t2));
        leave = std::min(leave, std::max(t1, t2));
        if (enter > leave) return std::nullopt;
    }
    return enter;
}

std::optional<float> ContactAlong(const CollisionShape& a, const CollisionShape& b,
                                  Vector3 motion) {
    if (motion == Vector3(0)) return Overlaps(a, b) ? std::optional<float>(0) : std::nullopt;
    return std::visit(
        [motion](const auto& x, const auto& y) {
            using X = std::decay_t<decltype(x)>;
            using Y = std::decay_t<decltype(y)>;
            if constexpr (std::is_same_v<X, Y>) {
                return ContactAlong(x, y, motion);
            } else if constexpr (std::is_same_v<X, OrientedBox>) {
                return ContactAlong(x, y, motion);
            } else if constexpr (std::is_same_v<Y, OrientedBox>) {
                return ContactAlong(y, x, -motion);  // the box stands, the sphere moves back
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
