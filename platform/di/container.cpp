#include "platform/di/container.h"

#include "platform/engine/game_object.h"

namespace engine::di {

const Container::Binding* Container::Find(std::type_index type) const {
    for (const Binding& binding : bindings_) {
        if (binding.type == type) return &binding;
    }
    return nullptr;
}

void Container::InjectGameObject(GameObject& root) const {
    // Collected first: an Inject may add components or objects, which are not injected here.
    std::vector<Injectable*> targets;
    root.Walk([&](GameObject& object) {
        for (const auto& component : object.components()) {
            if (auto* injectable = dynamic_cast<Injectable*>(component.get())) {
                targets.push_back(injectable);
            }
        }
        return true;
    });
    for (Injectable* target : targets)
        target->Inject(*this);
}

}  // namespace engine::di
