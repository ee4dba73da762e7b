/*
 * Keeps the collider registered with the engine's PhysicsWorld from OnEnable to OnDisable.
 */
#include "platform/physics/collider.h"

#include "platform/engine/engine.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"

namespace engine {

Rigidbody* Collider::attachedRigidbody() const {
    return gameObject().GetComponentInParent<Rigidbody>();
}

void Collider::OnEnable() {
    world_ = &engine().GetSubsystem<PhysicsWorld>();
    world_->Add(*this);
}

void Collider::OnDisable() {
    if (world_ == nullptr) return;
    PhysicsWorld* world = world_;
    // Cleared before Remove, which calls trigger exit handlers: one that disables this collider
    // again then returns early.
    world_ = nullptr;
    world->Remove(*this);
}

}  // namespace engine
