#pragma once
// Single instances by type, for components to receive instead of searching the scene.
// Bindings are weak: a bound component that is destroyed resolves to null.
// A component that wants bindings also derives from Injectable; the scene installer calls its
// Inject (see scene_installer.h for when).

#include "platform/di/type_name.h"
#include "platform/engine/component.h"
#include "platform/engine/log.h"

#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {
class GameObject;
}

namespace engine::di {

class Container;

class Injectable {
  public:
    virtual ~Injectable() = default;
    virtual void Inject(const Container& container) = 0;
};

class Container {
  public:
    // Binds `instance` as the T; null records that T is knowingly absent. A later bind of the
    // same type replaces the earlier one.
    template <class T>
    void Bind(T* instance);

    template <class T>
    bool IsBound() const {
        return Find(typeid(T)) != nullptr;
    }

    // The bound T, or null. A type that was never bound is a wiring mistake and logs an error.
    template <class T>
    T* Resolve() const;
    // The bound T or null, without a word: for optional needs.
    template <class T>
    T* TryResolve() const;

    // Calls Inject on every Injectable component of `root` and its subtree, inactive ones
    // included, depth-first in hierarchy order.
    void InjectGameObject(GameObject& root) const;

  private:
    struct Binding {
        std::type_index type;
        Ref<Component> instance;
    };
    const Binding* Find(std::type_index type) const;

    std::vector<Binding> bindings_;
};

template <class T>
void Container::Bind(T* instance) {
    static_assert(std::is_base_of_v<Component, T>, "only components are bound");
    Ref<Component> ref(static_cast<Component*>(instance));
    for (Binding& binding : bindings_) {
        if (binding.type == typeid(T)) {
            binding.instance = ref;
            return;
        }
    }
    bindings_.push_back({typeid(T), ref});
}

template <class T>
T* Container::TryResolve() const {
    const Binding* binding = Find(typeid(T));
    return binding != nullptr ? static_cast<T*>(binding->instance.get()) : nullptr;
}

template <class T>
T* Container::Resolve() const {
    if (!IsBound<T>()) {
        LogError("nothing is bound as " + TypeName<T>() + ": bind it in the scene installer");
        return nullptr;
    }
    return TryResolve<T>();
}

}  // namespace engine::di
