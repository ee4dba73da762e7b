#pragma once
// A loaded scene: it owns its root objects, in order. Objects move between scenes when they are
// reparented across them or kept across scene changes (Engine::DontDestroyOnLoad).

#include "platform/engine/game_object.h"

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Engine;

class Scene {
  public:
    Scene(Engine& engine, std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    bool isLoaded() const { return loaded_; }
    Engine& engine() const { return engine_; }

    GameObject& CreateGameObject(std::string name);
    std::vector<GameObject*> GetRootGameObjects() const;
    size_t rootCount() const { return roots_.size(); }

    // "OnSceneLoaded", "OnResume", ... to every root object; roots without a handler are skipped.
    void SendMessageToRoots(std::string_view message, const std::any& argument = {}) const;

    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    GameObject* Find(std::string_view name, bool includeInactive = false) const;

  private:
    friend class Engine;
    friend class GameObject;
    friend class SceneManager;
    friend class Transform;

    // Moves `object` (from wherever it is) under `newParent` of this scene, or to its roots.
    void Adopt(GameObject& object, GameObject* newParent);
    std::vector<std::unique_ptr<GameObject>>& SiblingsOf(const GameObject& object);
    std::unique_ptr<GameObject> Detach(GameObject& object);

    Engine& engine_;
    std::string name_;
    int buildIndex_;
    bool loaded_ = false;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

template <class T>
T* Scene::FindObjectOfType(bool includeInactive) const {
    for (const auto& root : roots_) {
        if (T* found = root->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Scene::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> found;
    for (const auto& root : roots_) {
        for (T* match : root->GetComponentsInChildren<T>(includeInactive))
            found.push_back(match);
    }
    return found;
}

}  // namespace engine
