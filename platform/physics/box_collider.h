#pragma once

#include "platform/physics/collider.h"

namespace engine {

class BoxCollider final : public Collider {
  public:
    Vector3 size{1, 1, 1};  // in the object's local space

    CollisionShape worldShape() const override;
};

}  // namespace engine
