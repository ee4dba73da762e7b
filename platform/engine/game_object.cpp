/*
 * Builds and tears down the nodes of the scene tree and tells the engine when components or active
 * flags change. The constructor puts a Transform at the front of components_, and transform(),
 * dying() and ReplaceTransform rely on that slot being filled. Children and components are held by
 * unique_ptr, so references to them survive growth of the vectors.
 */
#include "platform/engine/game_object.h"

#include "platform/engine/engine.h"
#include "platform/engine/scene.h"
#include "platform/engine/transform.h"

namespace engine {

GameObject::GameObject(std::string name, Scene& scene) : name_(std::move(name)), scene_(&scene) {
    auto transform = std::make_unique<Transform>();
    transform->gameObject_ = this;
    components_.push_back(std::move(transform));
}

// Members are destroyed in reverse order of declaration, which would free components_ before
// children_; the explicit clears turn that round.
GameObject::~GameObject() {
    // Children first, then components, so nothing outlives what it hangs on.
    children_.clear();
    components_.clear();
}

Engine& GameObject::engine() const {
    return scene_->engine();
}

Transform& GameObject::transform() const {
    return static_cast<Transform&>(*components_.front());
}

// The object keeps no flag of its own: the destroyed mark of its Transform stands for the whole
// object.
bool GameObject::dying() const {
    return transform().destroyed_;
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* object = this; object != nullptr; object = object->parent_) {
        if (!object->activeSelf_) return false;
    }
    return true;
}

// The new flag is stored before the engine is told, so activeInHierarchy() already gives the new
// answer during the refresh. Setting the current value again does nothing.
void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    engine().RefreshActive(*this);
}

GameObject& GameObject::CreateChild(std::string name) {
    auto child = std::make_unique<GameObject>(std::move(name), *scene_);
    child->parent_ = this;
    GameObject& created = *child;
    children_.push_back(std::move(child));
    return created;
}

// The back pointer and the list entry are in place before the engine hears of the component, so
// its GetComponent() already works and can find it.
void GameObject::AttachComponent(std::unique_ptr<Component> component) {
    component->gameObject_ = this;
    Component& added = *component;
    components_.push_back(std::move(component));
    engine().OnComponentAdded(added);
}

void GameObject::ReplaceTransform(std::unique_ptr<Transform> transform) {
    assert(!this->transform().destroyed_ &&
           "a transform cannot be replaced while it is being destroyed");
    // From here until the new transform is stored the front slot is null, so transform() must not
    // be called; the pose is read through oldTransform instead.
    std::unique_ptr<Component> old = std::move(components_.front());
    const auto& oldTransform = static_cast<const Transform&>(*old);
    transform->SetLocalPosition(oldTransform.localPosition());
    transform->SetLocalRotation(oldTransform.localRotation());
    transform->SetLocalScale(oldTransform.localScale());
    transform->gameObject_ = this;
    components_.front() = std::move(transform);
    // The old one may have woken (activation, reparenting): it leaves the frame before it is freed.
    engine().EndComponent(*old);
    engine().OnComponentAdded(*components_.front());
}

// Handlers run in component order, and within one component in the order of its messages_.
void GameObject::SendMessage(std::string_view message, const std::any& argument) const {
    // Copy the handlers: one may add components or handlers.
    std::vector<std::function<void(const std::any&)>> handlers;
    for (const auto& component : components_) {
        for (const auto& [name, handler] : component->messages_) {
            if (name == message) handlers.push_back(handler);
        }
    }
    for (const auto& handler : handlers)
        handler(argument);
}

}  // namespace engine
