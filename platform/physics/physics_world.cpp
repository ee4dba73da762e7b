#include "platform/physics/physics_world.h"

#include "platform/engine/game_object.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sweep.h"

#include <algorithm>
#include <optional>

namespace engine {
namespace {

// One collider as this step sees it, read once rather than once per pair.
struct Posed {
    CollisionShape shape;
    Vector3 motion;  // since the previous step
    Bounds bounds;   // around the whole way
    const GameObject* object;
    const Rigidbody* body;
};

Bounds Around(const Bounds& a, const Bounds& b) {
    const Vector3 low = glm::min(a.min(), b.min());
    const Vector3 high = glm::max(a.max(), b.max());
    return {(low + high) * 0.5f, (high - low) * 0.5f};
}

// Whether the two met anywhere on their ways since the previous step, and how far along.
std::optional<float> MetOnTheWay(const Posed& a, const Posed& b) {
    const Vector3 relative = b.motion - a.motion;
    return ContactAlong(a.shape, Moved(b.shape, -relative), relative);
}

bool CanTouch(const Posed& a, const Posed& b) {
    if (a.object == b.object) return false;
    return (a.body != nullptr || b.body != nullptr) && a.body != b.body;
}

template <class Call>
void SendTo(const Collider& receiver, Call&& call) {
    // Handlers may add components; those hear from the next contact on.
    std::vector<Component*> components;
    for (const auto& component : receiver.gameObject().components()) {
        components.push_back(component.get());
    }
    for (Component* component : components) {
        if (component->isActiveAndEnabled()) call(*component);
    }
}

}  // namespace

PhysicsWorld::PhysicsWorld(Engine& engine) {
    engine.AddHook(FramePhase::FixedStep, [this] { Step(); });
}

void PhysicsWorld::Add(Collider& collider) {
    if (!IsRegistered(collider)) colliders_.push_back(&collider);
}

void PhysicsWorld::Remove(Collider& collider) {
    std::erase(colliders_, &collider);
    lastCentres_.erase(&collider);
    std::vector<Collider*> left;  // the trigger partners it leaves behind
    std::erase_if(contacts_, [&](const Contact& contact) {
        if (contact.first != &collider && contact.second != &collider) return false;
        if (contact.trigger)
            left.push_back(contact.first == &collider ? contact.second : contact.first);
        return true;
    });
    // Only the side that stays is told: the leaving collider's own components may have had
    // their OnDisable already (an object's components are disabled one by one).
    for (Collider* other : left) {
        SendTo(*other, [&](Component& c) { c.OnTriggerExit(collider); });
    }
}

bool PhysicsWorld::IsRegistered(const Collider& collider) const {
    return std::find(colliders_.begin(), colliders_.end(), &collider) != colliders_.end();
}

bool PhysicsWorld::AreTouching(const Collider& a, const Collider& b) const {
    return std::any_of(contacts_.begin(), contacts_.end(), [&](const Contact& contact) {
        return (contact.first == &a && contact.second == &b) ||
               (contact.first == &b && contact.second == &a);
    });
}

void PhysicsWorld::Step() {
    std::vector<Posed> posed;
    posed.reserve(colliders_.size());
    for (const Collider* collider : colliders_) {
        const CollisionShape shape = collider->worldShape();
        const Vector3 centre = CentreOf(shape);
        const auto last = lastCentres_.find(collider);
        const Vector3 motion = last != lastCentres_.end() ? centre - last->second : Vector3(0);
        lastCentres_[collider] = centre;
        posed.push_back({shape, motion, Around(BoundsOf(shape), BoundsOf(Moved(shape, -motion))),
                         &collider->gameObject(), collider->attachedRigidbody()});
    }

    std::vector<Contact> touching;
    std::vector<Event> events;
    for (size_t i = 0; i < colliders_.size(); ++i) {
        for (size_t j = i + 1; j < colliders_.size(); ++j) {
            const Posed& first = posed[i];
            const Posed& second = posed[j];
            if (!first.bounds.Intersects(second.bounds) || !CanTouch(first, second)) continue;
            Collider* a = colliders_[i];
            Collider* b = colliders_[j];
            auto known = std::find_if(contacts_.begin(), contacts_.end(), [&](const Contact& c) {
                return c.first == a && c.second == b;
            });
            if (known != contacts_.end()) {
                if (Overlaps(first.shape, second.shape)) touching.push_back(*known);
                continue;  // else its exit follows below
            }
            const std::optional<float> met = MetOnTheWay(first, second);
            if (!met) continue;
            const bool trigger = a->isTrigger || b->isTrigger;
            const bool stays = Overlaps(first.shape, second.shape);
            if (stays) touching.push_back({a, b, trigger});
            const Kind kind = !trigger ? Kind::CollisionEnter
                              : stays  ? Kind::TriggerEnter
                                       : Kind::TriggerPass;
            events.push_back({kind, a, b, *met});
        }
    }
    // A collider that went through several volumes meets them in the order of its way: a
    // handler of the first may change its course.
    std::stable_sort(events.begin(), events.end(),
                     [](const Event& x, const Event& y) { return x.when < y.when; });
    for (const Contact& old : contacts_) {
        const bool still = std::any_of(touching.begin(), touching.end(), [&](const Contact& c) {
            return c.first == old.first && c.second == old.second;
        });
        if (!still && old.trigger) {
            events.push_back({Kind::TriggerExit, old.first, old.second, 1});
        }
    }
    contacts_ = std::move(touching);
    Dispatch(events);
}

void PhysicsWorld::Deliver(Kind kind, Collider& first, Collider& second) const {
    auto deliver = [kind](Collider& receiver, Collider& other) {
        SendTo(receiver, [&](Component& c) {
            switch (kind) {
                case Kind::TriggerEnter:
                    c.OnTriggerEnter(other);
                    break;
                case Kind::TriggerExit:
                    c.OnTriggerExit(other);
                    break;
                case Kind::CollisionEnter:
                    c.OnCollisionEnter(other);
                    break;
                case Kind::TriggerPass:
                    break;  // sent as its enter and its exit
            }
        });
    };
    // A handler may disable a collider of a later enter: that collider has had its exits
    // already, so the enter is dropped. Exits always go out; colliders are only freed at the end
    // of the frame, so both still exist.
    const bool entering = kind != Kind::TriggerExit;
    if (entering && (!IsRegistered(first) || !IsRegistered(second))) return;
    deliver(first, second);
    if (entering && (!IsRegistered(first) || !IsRegistered(second))) return;
    deliver(second, first);
}

void PhysicsWorld::Dispatch(const std::vector<Event>& events) const {
    for (const Event& event : events) {
        if (event.kind != Kind::TriggerPass) {
            Deliver(event.kind, *event.first, *event.second);
            continue;
        }
        if (!IsRegistered(*event.first) || !IsRegistered(*event.second)) continue;
        Deliver(Kind::TriggerEnter, *event.first, *event.second);
        Deliver(Kind::TriggerExit, *event.first, *event.second);
    }
}

}  // namespace engine
