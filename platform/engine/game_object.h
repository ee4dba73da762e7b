#pragma once
// A named node of a scene. It owns its components (the first is always its Transform) and its
// children, in sibling order; its scene owns it when it is a root. Lookups walk depth-first in
// hierarchy order: the object itself, then each child and its subtree.

#include "platform/engine/component.h"

#include <any>
#include <cassert>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class Scene;

class GameObject : public Object {
  public:
    GameObject(std::string name, Scene& scene);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    Transform& transform() const;
    Scene& scene() const { return *scene_; }
    Engine& engine() const;
    GameObject* parent() const { return parent_; }
    size_t childCount() const { return children_.size(); }
    GameObject& child(size_t index) const { return *children_.at(index); }

    // A new child at the end of the sibling list.
    GameObject& CreateChild(std::string name);

    // Adding a Transform subclass (a RectTransform) replaces the plain Transform, keeping its pose.
    template <class T, class... Args>
    T& AddComponent(Args&&... args);

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // Calls the handler of every component that receives `message`; silent when none does.
    void SendMessage(std::string_view message, const std::any& argument = {}) const;

    // Visits this object and its subtree depth-first; stops early when `visit` returns false.
    // `visit` must leave the hierarchy as it is: to run callbacks, collect first.
    template <class Visit>
    bool Walk(Visit&& visit, bool includeInactive = true) const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  private:
    friend class Engine;
    friend class Transform;
    friend class Scene;

    void AttachComponent(std::unique_ptr<Component> component);
    // From the moment its destruction (or its parent's) begins.
    bool dying() const;
    void ReplaceTransform(std::unique_ptr<Transform> transform);

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    Scene* scene_;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component subclass");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    if constexpr (std::is_base_of_v<Transform, T>) {
        ReplaceTransform(std::move(component));
    } else {
        AttachComponent(std::move(component));
    }
    return added;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& component : components_) {
        if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : components_) {
        if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
    return found;
}

template <class Visit>
bool GameObject::Walk(Visit&& visit, bool includeInactive) const {
    if (!includeInactive && !activeSelf_) return true;
    if (!visit(const_cast<GameObject&>(*this))) return false;
    for (const auto& child : children_) {
        if (!child->Walk(visit, includeInactive)) return false;
    }
    return true;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    T* found = nullptr;
    Walk(
        [&](GameObject& object) {
            found = object.GetComponent<T>();
            return found == nullptr;
        },
        includeInactive);
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    if (!includeInactive && !activeInHierarchy()) return found;
    Walk(
        [&](GameObject& object) {
            for (T* match : object.GetComponents<T>())
                found.push_back(match);
            return true;
        },
        includeInactive);
    return found;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* object = this; object != nullptr; object = object->parent_) {
        if (T* found = object->GetComponent<T>()) return found;
    }
    return nullptr;
}

}  // namespace engine
