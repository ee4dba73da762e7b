#pragma once
// Base of a scene component T of which one instance is wanted. Instance() finds the active T of
// the loaded scenes, or makes one that survives scene changes. The instance is forgotten when
// it is destroyed (its scene unloaded), so the next scene's T is found afresh; only after the
// application has begun to quit does Instance() return null instead of making a new one.
// A T that overrides OnApplicationQuit calls Singleton<T>::OnApplicationQuit() too.

#include "platform/di/type_name.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/ref.h"

#include <atomic>
#include <mutex>
#include <string>

template <class T>
class Singleton : public engine::Component {
  public:
    // Null after the application began to quit. A per-T lock makes concurrent first calls
    // find or make one instance.
    static T* Instance(engine::Engine& engine);

    void OnApplicationQuit() override { applicationIsQuitting = true; }

    // Tests: back to a fresh process.
    static void ResetStaticState() {
        std::lock_guard guard(lock);
        instance = nullptr;
        applicationIsQuitting = false;
    }

  private:
    static T* FindOrCreate(engine::Engine& engine);

    // Recursive: making a T runs its Awake, which may ask for the instance.
    static inline std::recursive_mutex lock;
    static inline engine::Ref<T> instance;  // reads empty once that T is destroyed
    static inline std::atomic<bool> applicationIsQuitting{false};
};

template <class T>
T* Singleton<T>::Instance(engine::Engine& engine) {
    if (applicationIsQuitting) {
        engine::LogWarning("[Singleton] Instance '" + engine::di::TypeName<T>() +
                           "' already destroyed on application quit. Won't create again - "
                           "returning null.");
        return nullptr;
    }
    std::lock_guard guard(lock);
    if (!instance) return FindOrCreate(engine);
    return instance.get();
}

template <class T>
T* Singleton<T>::FindOrCreate(engine::Engine& engine) {
    const std::string typeName = engine::di::TypeName<T>();
    instance = engine.FindObjectOfType<T>();
    if (engine.FindObjectsOfType<T>().size() > 1) {
        engine::LogError(
            "[Singleton] Something went really wrong  - there should never be more than 1 "
            "singleton! Reopenning the scene might fix it.");
        return instance.get();
    }
    if (!instance) {
        engine::GameObject& holder = engine.CreateGameObject(typeName + " (Singleton)");
        T& made = holder.AddComponent<T>();
        if (!instance) instance = &made;
        engine.DontDestroyOnLoad(holder);
        engine::Log("[Singleton] An instance of " + typeName + " is needed in the scene, so '" +
                    holder.name() + "' was created with DontDestroyOnLoad.");
    } else {
        engine::Log("[Singleton] Using instance already created: " + instance->gameObject().name());
    }
    return instance.get();
}
