#pragma once

#include "platform/physics/collider.h"

namespace engine {

// Under a non-uniform scale the sphere stays round, sized by the largest scale axis.
class SphereCollider final : public Collider {
  public:
    float radius = 0.5f;  // in the object's local space

    CollisionShape worldShape() const override;
};

}  // namespace engine
