#include "platform/physics/physics_world.h"

#include "platform/engine/game_object.h"
#include "platform/physics/rigidbody.h"

#include <algorithm>

namespace engine {
namespace {

// One collider as this step sees it, read once rather than once per pair.
struct Posed {
    CollisionShape shape;
    Bounds bounds;
    const GameObject* object;
    const Rigidbody* body;
};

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
    std::vector<Event> exits;
    std::erase_if(contacts_, [&](const Contact& contact) {
        if (contact.first != &collider && contact.second != &collider) return false;
        if (contact.trigger) exits.push_back({Kind::TriggerExit, contact.first, contact.second});
        return true;
    });
    // The leaving collider still exists here, so both sides can be told.
    for (const Event& exit : exits) {
        SendTo(*exit.first, [&](Component& c) { c.OnTriggerExit(*exit.second); });
        SendTo(*exit.second, [&](Component& c) { c.OnTriggerExit(*exit.first); });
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
        posed.push_back(
            {shape, BoundsOf(shape), &collider->gameObject(), collider->attachedRigidbody()});
    }

    std::vector<Contact> touching;
    std::vector<Event> events;
    for (size_t i = 0; i < colliders_.size(); ++i) {
        for (size_t j = i + 1; j < colliders_.size(); ++j) {
            const Posed& first = posed[i];
            const Posed& second = posed[j];
            if (!first.bounds.Intersects(second.bounds) || !CanTouch(first, second)) continue;
            if (!Overlaps(first.shape, second.shape)) continue;
            Collider* a = colliders_[i];
            Collider* b = colliders_[j];
            auto known = std::find_if(contacts_.begin(), contacts_.end(), [&](const Contact& c) {
                return c.first == a && c.second == b;
            });
            if (known != contacts_.end()) {
                touching.push_back(*known);
                continue;
            }
            const bool trigger = a->isTrigger || b->isTrigger;
            touching.push_back({a, b, trigger});
            events.push_back({trigger ? Kind::TriggerEnter : Kind::CollisionEnter, a, b});
        }
    }
    for (const Contact& old : contacts_) {
        const bool still = std::any_of(touching.begin(), touching.end(), [&](const Contact& c) {
            return c.first == old.first && c.second == old.second;
        });
        if (!still && old.trigger) events.push_back({Kind::TriggerExit, old.first, old.second});
    }
    contacts_ = std::move(touching);
    Dispatch(events);
}

void PhysicsWorld::Dispatch(const std::vector<Event>& events) const {
    // A handler may disable a collider of a later enter: that collider has had its exits
    // already, so the enter is dropped. Exits always go out; colliders are only freed at the end
    // of the frame, so both still exist.
    auto deliver = [&](const Event& event, Collider& receiver, Collider& other) {
        const bool entering = event.kind != Kind::TriggerExit;
        if (entering && (!IsRegistered(receiver) || !IsRegistered(other))) return;
        SendTo(receiver, [&](Component& c) {
            switch (event.kind) {
                case Kind::TriggerEnter:
                    c.OnTriggerEnter(other);
                    break;
                case Kind::TriggerExit:
                    c.OnTriggerExit(other);
                    break;
                case Kind::CollisionEnter:
                    c.OnCollisionEnter(other);
                    break;
            }
        });
    };
    for (const Event& event : events) {
        deliver(event, *event.first, *event.second);
        deliver(event, *event.second, *event.first);
    }
}

}  // namespace engine
