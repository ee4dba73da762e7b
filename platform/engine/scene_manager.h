#pragma once
// Scenes registered by name and build index, loaded and unloaded on request. Requests complete
// at the scene step of the frame (see engine.h), in the order they were made; sceneLoaded fires
// once per completed load, after the scene's objects have awoken. A Single load unloads every
// other loaded scene first; objects kept with DontDestroyOnLoad live in a scene of their own.

#include "platform/engine/async_operation.h"
#include "platform/engine/event.h"
#include "platform/engine/scene.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class LoadSceneMode { Single, Additive };

class SceneManager {
  public:
    using Builder = std::function<void(Scene&)>;

    explicit SceneManager(Engine& engine);
    ~SceneManager();

    void Register(std::string name, int buildIndex, Builder builder);
    bool IsRegistered(std::string_view name) const;

    // An unknown scene logs an error and returns an operation that never completes.
    AsyncOperationPtr LoadSceneAsync(std::string_view name,
                                     LoadSceneMode mode = LoadSceneMode::Single);
    AsyncOperationPtr LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    AsyncOperationPtr UnloadSceneAsync(std::string_view name);
    // The registered scene of that build index; none registered: an error, like a load.
    AsyncOperationPtr UnloadSceneAsync(int buildIndex);
    AsyncOperationPtr ReloadActiveScene();

    Scene* GetActiveScene() const { return active_; }
    bool SetActiveScene(Scene& scene);
    Scene* GetSceneByName(std::string_view name) const;
    Scene* GetSceneByBuildIndex(int buildIndex) const;
    size_t sceneCount() const { return loaded_.size(); }
    // Whether a scene of that name will be loaded once the requests made so far complete: it
    // is loaded or asked for, and no later unload or single load of another scene removes it.
    bool WillBeLoaded(std::string_view name) const;
    // Whether loads or unloads that were asked for have yet to complete.
    bool HasPendingRequests() const { return !requests_.empty() || !processing_.empty(); }
    Scene& GetSceneAt(size_t index) const { return *loaded_.at(index); }
    Scene& persistentScene() const { return *persistent_; }

    Event<Scene&, LoadSceneMode> sceneLoaded;
    Event<const std::string&> sceneUnloaded;

    // The engine calls these.
    void ProcessRequests();
    void UnloadAll();
    std::vector<Scene*> AllScenes() const;  // loaded ones in load order, then the persistent one

    // The scene `object` was meant for when none is loaded yet: a scratch scene made on demand.
    Scene& SceneForNewObjects();

  private:
    struct Entry {
        std::string name;
        int buildIndex;
        Builder builder;
    };
    // By name: the registry may grow (and move) between the request and its frame.
    struct Request {
        enum class Kind { Load, Unload } kind;
        std::string name;
        LoadSceneMode mode;
        AsyncOperationPtr operation;
    };

    const Entry* FindEntry(std::string_view name) const;
    AsyncOperationPtr Enqueue(Request request);
    void Load(const Request& request);
    void Unload(Scene& scene);

    Engine& engine_;
    std::vector<Entry> registry_;
    std::deque<Request> requests_;
    std::deque<Request> processing_;  // this frame's batch, while it completes
    std::vector<std::unique_ptr<Scene>> loaded_;
    std::unique_ptr<Scene> persistent_;
    Scene* active_ = nullptr;
};

}  // namespace engine
