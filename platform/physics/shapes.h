#pragma once
// World-space volumes and the overlap tests between them. Pure maths, so tests call it directly.
// Touching surfaces count as overlapping.

#include "platform/engine/math.h"

#include <variant>

namespace engine {

// An axis-aligned box: the cheap first test of every pair.
struct Bounds {
    Vector3 center{0, 0, 0};
    Vector3 extents{0, 0, 0};  // half the size
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    bool Intersects(const Bounds& other) const;
};

struct OrientedBox {
    Vector3 center{0, 0, 0};
    glm::mat3 axes{1};  // columns: the box's unit x, y and z axes in the world
    Vector3 halfSize{0.5f, 0.5f, 0.5f};
};

struct SphereShape {
    Vector3 center{0, 0, 0};
    float radius = 0.5f;
};

using CollisionShape = std::variant<OrientedBox, SphereShape>;

Bounds BoundsOf(const CollisionShape& shape);
bool Overlaps(const CollisionShape& a, const CollisionShape& b);

bool Overlaps(const SphereShape& a, const SphereShape& b);
bool Overlaps(const OrientedBox& box, const SphereShape& sphere);
// Separating axis test over the 15 candidate axes.
bool Overlaps(const OrientedBox& a, const OrientedBox& b);

}  // namespace engine
