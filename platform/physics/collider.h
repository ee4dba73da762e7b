#pragma once
// A volume on a game object that the physics world tests against the others each fixed step.
// It takes part while it is enabled on an active object. Its shape follows the transform's
// world position, rotation and scale at the moment of the test.

#include "platform/engine/component.h"
#include "platform/physics/shapes.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;

class Collider : public Component {
  public:
    bool isTrigger = false;
    Vector3 center{0, 0, 0};  // in the object's local space

    virtual CollisionShape worldShape() const = 0;
    Bounds bounds() const { return BoundsOf(worldShape()); }
    // The body this collider moves with: on its own object or the nearest parent.
    Rigidbody* attachedRigidbody() const;

    void OnEnable() override;
    void OnDisable() override;

  private:
    PhysicsWorld* world_ = nullptr;  // while registered
};

}  // namespace engine
