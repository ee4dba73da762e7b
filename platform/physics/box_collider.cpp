/*
 * Turns the collider's local centre and size into a world-space oriented box.
 */
#include "platform/physics/box_collider.h"

#include "platform/engine/transform.h"

namespace engine {

CollisionShape BoxCollider::worldShape() const {
    const Transform& pose = transform();
    const glm::mat3 axes = glm::mat3_cast(pose.rotation());
    // The abs keeps half sizes positive under mirrored scale: size 2 at scale -3 gives 3.
    return OrientedBox{pose.TransformPoint(center), axes,
                       glm::abs(size * pose.lossyScale()) * 0.5f};
}

}  // namespace engine
