#pragma once
// Contacts between colliders, one per engine (engine.GetSubsystem<PhysicsWorld>()). After the
// FixedUpdates of every fixed step it tests all pairs of registered colliders:
//  - a pair with at least one trigger sends OnTriggerEnter(other) once when it starts
//    overlapping and OnTriggerExit(other) once when it stops, to the enabled components of
//    both objects;
//  - a pair of two solid colliders sends OnCollisionEnter(other) once per contact.
// Contacts are tested along the way each collider moved since the previous step (a straight
// line from where that step saw it, keeping its present rotation), not only where it is now:
// things move once a frame, and one long frame can carry a collider through a thin volume or
// a volume past it. A pair that met on the way but no longer overlaps gets its enter and its
// exit in the same step. A collider's first step, and its first after it was re-enabled, sees
// no earlier path.
// Only pairs where at least one side has a Rigidbody count, and never two colliders of the same
// body or object. A collider that is disabled, deactivated or destroyed while touching sends
// the exits at once, while both colliders still exist, to the other side only: its own object
// hears nothing more of the contact. Callbacks of one step are sent after all pairs are tested:
// the enters in the order the pairs met along their ways (those touching from the start in
// collider registration order), then the exits.

#include "platform/engine/engine.h"
#include "platform/physics/collider.h"

#include <unordered_map>
#include <vector>

namespace engine {

class PhysicsWorld : public Subsystem {
  public:
    explicit PhysicsWorld(Engine& engine);

    // Collider calls these from OnEnable / OnDisable.
    void Add(Collider& collider);
    void Remove(Collider& collider);

    // The trigger pass; the engine runs it from its fixed-step hook.
    void Step();

    size_t contactCount() const { return contacts_.size(); }
    bool AreTouching(const Collider& a, const Collider& b) const;

  private:
    struct Contact {
        Collider* first;
        Collider* second;
        bool trigger;
    };
    // TriggerPass: met on the way between two steps and apart again (an enter, then an exit).
    enum class Kind { TriggerEnter, TriggerExit, TriggerPass, CollisionEnter };
    struct Event {
        Kind kind;
        Collider* first;
        Collider* second;
        float when = 0;  // share of the step's way at which the pair met
    };

    bool IsRegistered(const Collider& collider) const;
    void Dispatch(const std::vector<Event>& events) const;
    void Deliver(Kind kind, Collider& first, Collider& second) const;

    std::vector<Collider*> colliders_;
    std::vector<Contact> contacts_;
    std::unordered_map<const Collider*, Vector3> lastCentres_;  // where the last step saw each
};

}  // namespace engine
