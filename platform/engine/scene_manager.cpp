/*
 * Turns scene load and unload calls into queued requests and carries them out later, in order,
 * when ProcessRequests runs. A load looks up the registered builder, creates the scene, runs the
 * builder on it, then raises sceneLoaded and completes the operation the caller was given. An
 * unload destroys the scene's root objects before the scene itself and then raises sceneUnloaded.
 * The active scene receives new objects; a separate persistent scene stays outside loaded_, so
 * neither single loads nor unload requests touch it.
 */
#include "platform/engine/scene_manager.h"

#include "platform/engine/engine.h"
#include "platform/engine/log.h"

#include <algorithm>

namespace engine {

SceneManager::SceneManager(Engine& engine)
    : engine_(engine), persistent_(std::make_unique<Scene>(engine, "DontDestroyOnLoad", -1)) {
    persistent_->loaded_ = true;
}

SceneManager::~SceneManager() = default;

void SceneManager::Register(std::string name, int buildIndex, Builder builder) {
    // Names must be unique because queued loads carry only the name and look the entry up again
    // when they run.
    assert(FindEntry(name) == nullptr && "a scene with this name is registered already");
    registry_.push_back({std::move(name), buildIndex, std::move(builder)});
}

bool SceneManager::IsRegistered(std::string_view name) const {
    return FindEntry(name) != nullptr;
}

const SceneManager::Entry* SceneManager::FindEntry(std::string_view name) const {
    auto at = std::find_if(registry_.begin(), registry_.end(),
                           [&](const Entry& e) { return e.name == name; });
    return at != registry_.end() ? &*at : nullptr;
}

AsyncOperationPtr SceneManager::Enqueue(Request request) {
    // The caller and the queued request share this operation; processing the request completes it.
    request.operation = std::make_shared<AsyncOperation>();
    auto operation = request.operation;
    requests_.push_back(std::move(request));
    return operation;
}

AsyncOperationPtr SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    const Entry* entry = FindEntry(name);
    if (entry == nullptr) {
        LogError("cannot load scene \"" + std::string(name) + "\": it is not registered");
        return std::make_shared<AsyncOperation>();
    }
    return Enqueue({Request::Kind::Load, entry->name, mode, nullptr});
}

AsyncOperationPtr SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    auto at = std::find_if(registry_.begin(), registry_.end(),
                           [&](const Entry& e) { return e.buildIndex == buildIndex; });
    if (at == registry_.end()) {
        LogError("cannot load scene with build index " + std::to_string(buildIndex) +
                 ": none is registered");
        return std::make_shared<AsyncOperation>();
    }
    // Build indexes are not checked for duplicates, so the first entry registered with this index
    // decides the name.
    return LoadSceneAsync(at->name, mode);
}

AsyncOperationPtr SceneManager::UnloadSceneAsync(std::string_view name) {
    // The mode is a filler that unloads do not read. Whether the scene is loaded is tested only
    // when the request runs, since an earlier request may load it first.
    return Enqueue({Request::Kind::Unload, std::string(name), LoadSceneMode::Additive, nullptr});
}

AsyncOperationPtr SceneManager::UnloadSceneAsync(int buildIndex) {
    auto at = std::find_if(registry_.begin(), registry_.end(),
                           [&](const Entry& e) { return e.buildIndex == buildIndex; });
    if (at == registry_.end()) {
        LogError("cannot unload scene with build index " + std::to_string(buildIndex) +
                 ": none is registered");
        return std::make_shared<AsyncOperation>();
    }
    return UnloadSceneAsync(at->name);
}

// Replays the pending requests on a count instead of the real scenes. With A loaded once, an
// additive load of A and an unload of A give 1, 2, 1, so the answer is true; a single load of B
// after them sets 0 and makes it false.
bool SceneManager::WillBeLoaded(std::string_view name) const {
    // Copies: an additive load of a loaded scene adds one, an unload removes the first.
    auto copies = std::count_if(loaded_.begin(), loaded_.end(),
                                [&](const auto& scene) { return scene->name() == name; });
    const auto apply = [&](const Request& request) {
        if (request.kind == Request::Kind::Unload) {
            // Unloading a scene that is not loaded changes nothing, so the count must not drop
            // below zero, or a later additive load would be cancelled out.
            if (request.name == name && copies > 0) --copies;
        } else if (request.mode == LoadSceneMode::Single) {
            copies = request.name == name ? 1 : 0;
        } else if (request.name == name) {
            ++copies;
        }
    };
    // The rest of the frame's batch first (a scene-loaded handler may ask), then later ones.
    std::for_each(processing_.begin(), processing_.end(), apply);
    std::for_each(requests_.begin(), requests_.end(), apply);
    return copies > 0;
}

AsyncOperationPtr SceneManager::ReloadActiveScene() {
    if (active_ == nullptr) {
        LogError("cannot reload: no scene is active");
        return std::make_shared<AsyncOperation>();
    }
    return LoadSceneAsync(active_->name(), LoadSceneMode::Single);
}

bool SceneManager::SetActiveScene(Scene& scene) {
    // A scene still being built is refused too, because Load sets loaded_ only after the builder
    // returns.
    if (!scene.isLoaded() || &scene == persistent_.get()) return false;
    active_ = &scene;
    return true;
}

Scene* SceneManager::GetSceneByName(std::string_view name) const {
    // Scans in load order, so with several copies of a scene the oldest is found, and an unload by
    // name removes that one.
    for (const auto& scene : loaded_) {
        if (scene->name() == name) return scene.get();
    }
    return nullptr;
}

Scene* SceneManager::GetSceneByBuildIndex(int buildIndex) const {
    for (const auto& scene : loaded_) {
        if (scene->buildIndex() == buildIndex) return scene.get();
    }
    return nullptr;
}

std::vector<Scene*> SceneManager::AllScenes() const {
    std::vector<Scene*> all;
    for (const auto& scene : loaded_)
        all.push_back(scene.get());
    all.push_back(persistent_.get());
    return all;
}

Scene& SceneManager::SceneForNewObjects() {
    if (active_ != nullptr) return *active_;
    // Objects made before any scene load (tests, tools) go to an untitled scene.
    loaded_.push_back(std::make_unique<Scene>(engine_, "Untitled", -1));
    active_ = loaded_.back().get();
    // Marked loaded directly, without raising sceneLoaded. The scene is in loaded_ like the
    // others, so the next single load unloads it.
    active_->loaded_ = true;
    return *active_;
}

// The loop drains processing_, so the next call's swap hands requests_ an empty queue to collect
// whatever is asked for while the batch runs.
void SceneManager::ProcessRequests() {
    // Loads may ask for more loads; those complete next frame.
    processing_.swap(requests_);
    while (!processing_.empty()) {
        // Taken off the queue before it runs, so WillBeLoaded, when asked by a handler, does not
        // count this request a second time on top of loaded_.
        Request request = std::move(processing_.front());
        processing_.pop_front();
        if (request.kind == Request::Kind::Load) {
            Load(request);
        } else if (Scene* scene = GetSceneByName(request.name)) {
            Unload(*scene);
            request.operation->Complete();
        } else {
            LogWarning("cannot unload scene \"" + request.name + "\": it is not loaded");
            // Completed all the same, so a routine awaiting the unload goes on.
            request.operation->Complete();
        }
    }
}

void SceneManager::Load(const Request& request) {
    // A copy: the builder may register scenes, which moves the registry under it.
    const Entry entry = *FindEntry(request.name);
    if (request.mode == LoadSceneMode::Single) {
        // Each Unload erases the front scene, which ends the loop. The old scenes are gone, and
        // their sceneUnloaded handlers have run, before the new scene exists.
        while (!loaded_.empty())
            Unload(*loaded_.front());
    }
    loaded_.push_back(std::make_unique<Scene>(engine_, entry.name, entry.buildIndex));
    Scene& scene = *loaded_.back();
    // An additive load keeps the active scene; while building, objects made by name land here.
    Scene* keepActive =
        request.mode == LoadSceneMode::Additive && active_ != nullptr ? active_ : &scene;
    active_ = &scene;
    engine_.Build([&] { entry.builder(scene); });
    // Loading B additively while A is active makes the active scene A, B, then A again; with none
    // active, B stays. A SetActiveScene call made inside the builder is overwritten here.
    active_ = keepActive;
    // Set before the event, so a handler can already pass this scene to SetActiveScene.
    scene.loaded_ = true;
    sceneLoaded.Invoke(scene, request.mode);
    request.operation->Complete();
}

void SceneManager::Unload(Scene& scene) {
    // Copied because the erase below destroys the scene, while the event still needs its name.
    const std::string name = scene.name();
    // Tests the list afresh on each pass, since destroying one root may add or remove others.
    while (!scene.roots_.empty())
        engine_.DestroyNow(*scene.roots_.back());
    scene.loaded_ = false;
    std::erase_if(loaded_, [&](const auto& s) { return s.get() == &scene; });
    // Only the address of the destroyed scene is compared. If it was active, the oldest remaining
    // scene takes over, or none when the list is empty.
    if (active_ == &scene) active_ = loaded_.empty() ? nullptr : loaded_.front().get();
    sceneUnloaded.Invoke(name);
}

void SceneManager::UnloadAll() {
    while (!loaded_.empty())
        Unload(*loaded_.front());
    // Persistent objects go last, after every ordinary scene; their scene object itself stays, and
    // no sceneUnloaded is raised for it.
    while (!persistent_->roots_.empty())
        engine_.DestroyNow(*persistent_->roots_.back());
}

}  // namespace engine
