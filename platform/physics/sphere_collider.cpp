/*
 * Turns the local centre and radius into a world-space sphere.
 */
#include "platform/physics/sphere_collider.h"

#include "platform/engine/transform.h"

#include <algorithm>

namespace engine {

CollisionShape SphereCollider::worldShape() const {
    const Vector3 scale = glm::abs(transform().lossyScale());
    const float largest = std::max({scale.x, scale.y, scale.z});
    // Radius 0.5 under scale (1, -4, 2) becomes 0.5 * 4 = 2.
    return SphereShape{transform().TransformPoint(center), std::abs(radius) * largest};
}

}  // namespace engine
