#pragma once
// The injection root of one scene. A scene's installer subclass lists its bindings in
// InstallBindings; its Awake then binds them and injects every Injectable component of the
// scene (inactive objects included), depth-first over the roots in order.
//
// Order: Engine::Build wakes the components it added in creation order, after the whole scene
// is built. So the scene builder adds the installer first (on the scene's first object): its
// Awake runs before any other Awake of the scene, and every component has its bindings by then.
// Objects instantiated later are injected by whoever spawns them (container().InjectGameObject).

#include "platform/di/container.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"

#include <string>

namespace engine::di {

class SceneInstaller : public Component {
  public:
    const Container& container() const { return container_; }

    void Awake() override;

  protected:
    virtual void InstallBindings() = 0;

    // Binds the first T of this scene, inactive objects included. None found is a fault of the
    // scene: one error line names T and the scene, and T resolves to null.
    template <class T>
    T* BindFromHierarchy();
    // The same for a T the scene may lack: absent, T quietly resolves to null.
    template <class T>
    T* BindFromHierarchyIfPresent();

    Container& mutableContainer() { return container_; }

  private:
    Container container_;
};

template <class T>
T* SceneInstaller::BindFromHierarchyIfPresent() {
    T* found = gameObject().scene().FindObjectOfType<T>(true);
    container_.Bind<T>(found);
    return found;
}

template <class T>
T* SceneInstaller::BindFromHierarchy() {
    T* found = BindFromHierarchyIfPresent<T>();
    if (found == nullptr) {
        LogError("cannot bind " + TypeName<T>() + ": scene \"" + gameObject().scene().name() +
                 "\" has none");
    }
    return found;
}

}  // namespace engine::di
