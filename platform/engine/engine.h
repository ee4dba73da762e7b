#pragma once
// The engine: clock, input, scenes, objects and the frame. One frame runs, in this order:
//  1. frame start (the null audio device advances here), input events applied, then the input
//     hooks (UI pointer events) — so everything after sees this frame's touches;
//  2. fixed steps of 0.02 s while the accumulated scaled time holds one (none at time scale 0):
//     the step-start hooks (what is placed at the step's moment: stepped tweens), pending
//     Starts, every FixedUpdate, the fixed-step hooks (trigger pass), then routines waiting for
//     a fixed step;
//  3. pending Starts, then every Update;
//  4. work posted to the main thread, then due routines and delayed calls, then the after-update
//     hooks (the keys' focus, which sees the keys the Updates left);
//  5. tweens; then animators — after Update, so this frame's requests are sampled;
//  6. every LateUpdate — after animation, so cameras follow final poses;
//  7. scene loads and unloads that were asked for; sceneLoaded fires;
//  8. render hooks, end-of-frame routines, then deferred destruction (OnDisable, OnDestroy,
//     handles become empty).
// Headless runs use a virtual clock: each Step() advances virtualFrameDelta (1/60 s).

#include "platform/engine/game_object.h"
#include "platform/engine/input.h"
#include "platform/engine/main_thread_queue.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scheduler.h"
#include "platform/engine/time.h"
#include "platform/engine/worker.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace engine {

enum class FramePhase {
    FrameStart,
    Input,
    StepStart,
    FixedStep,
    AfterUpdate,
    Tweens,
    Animation,
    Render
};

struct Screen {
    int width = 1280;
    int height = 720;
    float dpi = 96;
};

// A template: builds an object's components and children into a fresh root.
struct Prefab {
    std::string name;
    std::function<void(GameObject&)> build;
};

// Base of per-engine services of other platform libraries (tweens, physics, UI, audio).
class Subsystem {
  public:
    virtual ~Subsystem() = default;
};

class Engine {
  public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Clock and frames.
    const Time& time() const { return time_; }
    void SetTimeScale(float scale);
    void SetFixedDeltaTime(float seconds) { time_.fixedDeltaTime = seconds; }
    void SetTargetFrameRate(int fps) { time_.targetFrameRate = fps; }
    double virtualFrameDelta = 1.0 / 60.0;
    void Step(double realDelta);
    void Step() { Step(virtualFrameDelta); }
    void RunFrames(int count);
    void RunFor(double seconds);  // virtual frames until `seconds` of unscaled time have passed

    Input& input() { return input_; }
    Screen& screen() { return screen_; }
    MainThreadQueue& mainThread() { return mainThread_; }
    Scheduler& scheduler() { return scheduler_; }
    SceneManager& scenes() { return *scenes_; }
    Resources& resources() { return resources_; }
    Worker& worker();
    // Blocks until the background work asked for so far has run, so that a virtual clock
    // stands still however fast the disk answers. Nothing when no work was ever asked for.
    void WaitForWorker();

    // Objects.
    GameObject& CreateGameObject(std::string name);  // a root of the active scene
    GameObject& Instantiate(const Prefab& prefab, Transform* parent = nullptr);
    void Destroy(GameObject& object, float delay = 0);
    void Destroy(Component& component, float delay = 0);
    void DontDestroyOnLoad(GameObject& object);
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    GameObject* Find(std::string_view name) const;  // active objects only

    // Runs `build`, then wakes every component it added (Awake/OnEnable) in creation order.
    void Build(const std::function<void()>& build);

    void AddHook(FramePhase phase, std::function<void()> hook);
    template <class T>
    T& GetSubsystem();

    void SetApplicationPaused(bool paused);
    void SetApplicationFocused(bool focused);
    void Quit();
    bool quitRequested() const { return quitRequested_; }

    // Called by GameObject and Component.
    void OnComponentAdded(Component& component);
    void OnComponentEnabledChanged(Component& component);
    void RefreshActive(GameObject& object);
    // Ends `object` and its subtree at once: OnDisable of each enabled component, then OnDestroy
    // of each that had awoken, then frees them. What those callbacks add to the dying tree is
    // ended the same way, in further passes, before the tree is freed; each component gets each
    // callback once.
    void DestroyNow(GameObject& object);
    // OnDisable and OnDestroy of a component its owner is about to free (a Transform that an
    // added Transform subclass replaced).
    void EndComponent(Component& component);

  private:
    void Wake(Component& component);
    void Sleep(Component& component, bool objectDeactivated);
    static std::vector<Ref<Component>> ComponentsOf(const GameObject& object);
    static std::vector<Ref<Component>> UndestroyedIn(const GameObject& object);
    void RunStarts();
    void RunHooks(FramePhase phase);
    void RunFixedSteps(float scaledDelta, double frameStartUnscaled);
    template <class Call>
    void ForEachLive(Call&& call);
    void ProcessDestroys();
    void DestroyComponentNow(Component& component);
    void CompactLive();

    Time time_;
    double fixedAccumulator_ = 0;
    Input input_;
    Screen screen_;
    MainThreadQueue mainThread_;
    Scheduler scheduler_{time_};
    Resources resources_;
    std::unique_ptr<Worker> worker_;
    std::unique_ptr<SceneManager> scenes_;

    std::vector<Component*> live_;
    std::vector<Ref<Component>> pendingStart_;
    int buildDepth_ = 0;
    std::vector<Ref<Component>> pendingWake_;
    struct PendingDestroy {
        Ref<Object> target;
        double due;
    };
    std::vector<PendingDestroy> pendingDestroy_;
    // A deque: a hook may add hooks while it runs, and must not be moved meanwhile.
    std::deque<std::pair<FramePhase, std::function<void()>>> hooks_;
    std::vector<std::pair<std::type_index, std::unique_ptr<Subsystem>>> subsystems_;
    bool quitRequested_ = false;
};

template <class T>
T* Engine::FindObjectOfType(bool includeInactive) const {
    for (Scene* scene : scenes_->AllScenes()) {
        if (T* found = scene->FindObjectOfType<T>(includeInactive)) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Engine::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> found;
    for (Scene* scene : scenes_->AllScenes()) {
        for (T* match : scene->FindObjectsOfType<T>(includeInactive))
            found.push_back(match);
    }
    return found;
}

template <class T>
T& Engine::GetSubsystem() {
    for (auto& [type, subsystem] : subsystems_) {
        if (type == std::type_index(typeid(T))) return static_cast<T&>(*subsystem);
    }
    auto created = std::make_unique<T>(*this);
    T& result = *created;
    subsystems_.emplace_back(std::type_index(typeid(T)), std::move(created));
    return result;
}

}  // namespace engine
