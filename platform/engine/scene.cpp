/*
 * Keeps each object owned by one list, its parent's children or its scene's roots, and moves that
 * ownership when objects are reparented. SiblingsOf picks the list, Detach takes the owning
 * pointer out of it, and Adopt puts it in the new list and updates the parent and scene pointers
 * to match. Name searches and messages start from the roots, in order.
 */
#include "platform/engine/scene.h"

#include "platform/engine/engine.h"
#include "platform/engine/transform.h"

#include <algorithm>

namespace engine {

Scene::Scene(Engine& engine, std::string name, int buildIndex)
    : engine_(engine), name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() = default;

GameObject& Scene::CreateGameObject(std::string name) {
    roots_.push_back(std::make_unique<GameObject>(std::move(name), *this));
    return *roots_.back();
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    roots.reserve(roots_.size());
    for (const auto& root : roots_)
        roots.push_back(root.get());
    return roots;
}

void Scene::SendMessageToRoots(std::string_view message, const std::any& argument) const {
    // Loops over a copy of the list, so a handler that adds a root does not invalidate the
    // iteration.
    for (GameObject* root : GetRootGameObjects())
        root->SendMessage(message, argument);
}

GameObject* Scene::Find(std::string_view name, bool includeInactive) const {
    GameObject* found = nullptr;
    for (const auto& root : roots_) {
        root->Walk(
            [&](GameObject& object) {
                if (object.name() == name) found = &object;
                return found == nullptr;
            },
            includeInactive);
        if (found != nullptr) break;
    }
    return found;
}

std::vector<std::unique_ptr<GameObject>>& Scene::SiblingsOf(const GameObject& object) {
    // Goes by the object's own scene, which during Adopt may differ from this one.
    return object.parent_ != nullptr ? object.parent_->children_ : object.scene_->roots_;
}

std::unique_ptr<GameObject> Scene::Detach(GameObject& object) {
    auto& siblings = SiblingsOf(object);
    auto at = std::find_if(siblings.begin(), siblings.end(),
                           [&](const auto& s) { return s.get() == &object; });
    assert(at != siblings.end() && "object is not where its parent says it is");
    auto owned = std::move(*at);
    // Ownership has already moved to `owned`, so erasing the slot does not destroy the object.
    siblings.erase(at);
    return owned;
}

void Scene::Adopt(GameObject& object, GameObject* newParent) {
    assert(!object.dying() &&
           "a dying object cannot be moved: its children die with it, so move them out first");
    // Must precede the parent_ and scene_ updates, because Detach finds the old list through them.
    auto owned = object.scene_->Detach(object);
    object.parent_ = newParent;
    object.Walk([this](GameObject& node) {
        node.scene_ = this;
        return true;
    });
    (newParent != nullptr ? newParent->children_ : roots_).push_back(std::move(owned));
    // Runs last, once parent, scene and owning list agree again.
    engine_.RefreshActive(object);
}

}  // namespace engine
