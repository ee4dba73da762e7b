/*
 * Runs the frame loop and the life cycle of components. Step advances the clocks, then runs input
 * hooks, fixed steps, Update, scheduled work, LateUpdate, scene requests and rendering, and
 * carries out due destruction last. A component enters through Build or OnComponentAdded, and Wake
 * puts it in the live list and the queue for Start; Sleep takes it out by emptying its slot, so
 * passes in progress keep their indices until CompactLive closes the gaps. Callbacks may create,
 * disable or destroy almost anything, so queues are moved out before they are walked and handles
 * are checked again at each use.
 */
#include "platform/engine/engine.h"

#include "platform/engine/log.h"
#include "platform/engine/transform.h"

#include <algorithm>
#include <cmath>

namespace engine {

Engine::Engine() : scenes_(std::make_unique<SceneManager>(*this)) {}

Engine::~Engine() {
    // Scenes go first, so whatever their components do while ending still finds the subsystems and
    // the worker.
    scenes_->UnloadAll();
    // Subsystems go in reverse order of creation: later ones may lean on earlier ones.
    while (!subsystems_.empty())
        subsystems_.pop_back();
    worker_.reset();
}

Worker& Engine::worker() {
    // Created on first use. WaitForWorker tests the pointer itself, so waiting does not create
    // one.
    if (!worker_) worker_ = std::make_unique<Worker>();
    return *worker_;
}

void Engine::WaitForWorker() {
    if (worker_) worker_->WaitUntilIdle();
}

void Engine::SetTimeScale(float scale) {
    assert(scale >= 0 && "time scale cannot be negative");
    time_.timeScale = scale;
}

void Engine::RunFrames(int count) {
    for (int i = 0; i < count && !quitRequested_; ++i)
        Step();
}

void Engine::RunFor(double seconds) {
    // The tiny margin absorbs rounding: ten steps of 0.1 add up to just under 1.0, and without it
    // RunFor(1) would take an eleventh.
    const double end = time_.unscaledTime + seconds - 1e-9;
    while (time_.unscaledTime < end && !quitRequested_)
        Step();
}

void Engine::AddHook(FramePhase phase, std::function<void()> hook) {
    hooks_.emplace_back(phase, std::move(hook));
}

void Engine::RunHooks(FramePhase phase) {
    // Hooks added by a hook run from the next frame on.
    const size_t count = hooks_.size();
    for (size_t i = 0; i < count; ++i) {
        if (hooks_[i].first == phase) hooks_[i].second();
    }
}

template <class Call>
void Engine::ForEachLive(Call&& call) {
    // Components enabled during the pass join from the next one.
    const size_t count = live_.size();
    // Walked by index because a call may append to the list and reallocate it. Null slots belong
    // to components put to sleep since the last compaction.
    for (size_t i = 0; i < count; ++i) {
        if (Component* component = live_[i]) call(*component);
    }
}

void Engine::Step(double realDelta) {
    const double frameStartUnscaled = time_.unscaledTime;
    time_.frameCount += 1;
    time_.unscaledDeltaTime = static_cast<float>(realDelta);
    time_.unscaledTime += realDelta;
    // The cap applies before scaling: with a maximum of 0.1 and a scale of 2, a 0.5 s hitch
    // advances game time by 0.2 s, while unscaled time moves the full 0.5.
    const float scaledDelta =
        std::min(static_cast<float>(realDelta), time_.maximumDeltaTime) * time_.timeScale;
    time_.deltaTime = scaledDelta;
    // Where game time will stand after the fixed steps. `time` itself keeps the previous frame's
    // end until then, because RunFixedSteps measures from it.
    time_.frameTime = time_.time + scaledDelta;

    RunHooks(FramePhase::FrameStart);
    time_.inputTime = time_.unscaledTime;
    input_.BeginFrame(time_.unscaledTime);
    RunHooks(FramePhase::Input);

    RunFixedSteps(scaledDelta, frameStartUnscaled);
    // Fixed steps overwrite time, delta and input time with their own values; Update needs the
    // frame's values back.
    time_.time = time_.frameTime;
    time_.inputTime = time_.unscaledTime;
    time_.deltaTime = scaledDelta;

    // Also needed outside the fixed steps: a short frame may run none, and Start must still
    // precede the first Update.
    RunStarts();
    ForEachLive([](Component& c) { c.Update(); });

    mainThread_.Drain();
    scheduler_.RunDue();
    RunHooks(FramePhase::AfterUpdate);

    RunHooks(FramePhase::Tweens);
    RunHooks(FramePhase::Animation);
    ForEachLive([](Component& c) { c.LateUpdate(); });

    scenes_->ProcessRequests();

    RunHooks(FramePhase::Render);
    scheduler_.RunEndOfFrame();
    ProcessDestroys();
    // Must follow the destruction, which empties more slots, and must stay outside any pass, since
    // it shifts indices.
    CompactLive();
}

void Engine::RunFixedSteps(float scaledDelta, double frameStartUnscaled) {
    // Time left over carries to the next frame: with a step of 0.02, a delta of 0.05 runs two
    // steps and leaves 0.01.
    fixedAccumulator_ += scaledDelta;
    const double step = time_.fixedDeltaTime;
    // The frame's scaled span laid over its real one: a step's moment is its share of the way.
    const double scaledStart = time_.time;
    const double realSpan = time_.unscaledTime - frameStartUnscaled;
    // The tolerance lets a step run when rounding leaves the sum a hair short; the accumulator may
    // then dip just below zero. The time scale test keeps a paused game from spending what is left
    // over.
    while (time_.timeScale > 0 && fixedAccumulator_ + 1e-7 >= step) {
        fixedAccumulator_ -= step;
        time_.fixedTime += step;
        time_.time = time_.fixedTime;
        time_.deltaTime = time_.fixedDeltaTime;
        time_.inFixedTimeStep = true;
        // For a frame scaled from 1.00 to 1.04, a step at 1.03 has a share of 0.75; if the frame
        // really lasted 0.02 s, its input moment is 0.015 s after the frame's start.
        const double share =
            scaledDelta > 0 ? std::clamp((time_.fixedTime - scaledStart) / scaledDelta, 0.0, 1.0)
                            : 1.0;
        time_.inputTime = frameStartUnscaled + share * realSpan;
        RunHooks(FramePhase::StepStart);
        RunStarts();
        ForEachLive([](Component& c) { c.FixedUpdate(); });
        RunHooks(FramePhase::FixedStep);
        scheduler_.RunFixedStep();
        time_.inFixedTimeStep = false;
    }
}

void Engine::RunStarts() {
    // Repeats because a Start may enable further components, which are queued anew and must start
    // in this same call.
    while (!pendingStart_.empty()) {
        auto starting = std::move(pendingStart_);
        pendingStart_.clear();
        for (const Ref<Component>& ref : starting) {
            Component* component = ref.get();
            // A component disabled before its Start is dropped here and queued again by Wake when
            // re-enabled. Toggling can queue it twice; the started flag stops the second call.
            if (component == nullptr || component->started_ || !component->live_) continue;
            // Set before the call, so a component that toggles itself inside Start is not queued
            // again.
            component->started_ = true;
            component->Start();
        }
    }
}

GameObject& Engine::CreateGameObject(std::string name) {
    return scenes_->SceneForNewObjects().CreateGameObject(std::move(name));
}

GameObject& Engine::Instantiate(const Prefab& prefab, Transform* parent) {
    GameObject* created = nullptr;
    // Building inside Build holds back every Awake until the whole prefab exists, or until the
    // outer build ends if this one is nested.
    Build([&] {
        GameObject& root = parent != nullptr ? parent->gameObject().CreateChild(prefab.name)
                                             : CreateGameObject(prefab.name);
        created = &root;
        prefab.build(root);
    });
    return *created;
}

void Engine::Build(const std::function<void()>& build) {
    ++buildDepth_;
    build();
    // Only the outermost build wakes components. The depth is back at zero by then, so what an
    // Awake adds outside a new build wakes at once.
    if (--buildDepth_ > 0) return;
    auto waking = std::move(pendingWake_);
    pendingWake_.clear();
    for (const Ref<Component>& ref : waking) {
        if (Component* component = ref.get()) Wake(*component);
    }
}

void Engine::OnComponentAdded(Component& component) {
    // On an inactive object nothing is queued; RefreshActive wakes the component once the object
    // is active.
    if (!component.gameObject().activeInHierarchy()) return;
    if (buildDepth_ > 0) {
        pendingWake_.emplace_back(component);
    } else {
        Wake(component);
    }
}

void Engine::OnComponentEnabledChanged(Component& component) {
    // Before Awake the flag alone is enough, since Wake reads it later.
    if (!component.awoken_ || !component.gameObject().activeInHierarchy()) return;
    if (component.enabled_) {
        Wake(component);
    } else {
        // False keeps routines and delayed calls: disabling a component does not end them, unlike
        // deactivating its object.
        Sleep(component, false);
    }
}

// May be called repeatedly: the awoken and live flags make each further call harmless. A disabled
// component still gets Awake, but not OnEnable.
void Engine::Wake(Component& component) {
    if (component.destroyed_ || !component.gameObject().activeInHierarchy()) return;
    if (!component.awoken_) {
        component.awoken_ = true;
        component.Awake();
        // Awake may have disabled, deactivated or destroyed it.
        if (component.destroyed_ || !component.gameObject().activeInHierarchy()) return;
    }
    // If Awake switched the component off and on, a nested Wake has already made it live, and a
    // second OnEnable must not follow.
    if (!component.enabled_ || component.live_) return;
    component.live_ = true;
    component.liveIndex_ = live_.size();
    live_.push_back(&component);
    component.OnEnable();
    if (!component.started_) pendingStart_.emplace_back(component);
}

void Engine::Sleep(Component& component, bool objectDeactivated) {
    // Comes before the live test because a disabled component can still own routines and delayed
    // calls.
    if (objectDeactivated) scheduler_.Forget(component);
    if (!component.live_) return;
    component.live_ = false;
    // Emptied, not erased: erasing would shift the slots under a running pass and falsify the
    // other components' indices.
    live_[component.liveIndex_] = nullptr;
    component.OnDisable();
}

void Engine::RefreshActive(GameObject& object) {
    // OnEnable and OnDisable may add components, create or move objects, or destroy them right
    // away: walk a snapshot of handles and read each node's state when it is reached. What a
    // callback adds on an active object has woken as it was added.
    std::vector<Ref<GameObject>> nodes;
    object.Walk([&](GameObject& node) {
        nodes.emplace_back(node);
        return true;
    });
    const bool inBuild = buildDepth_ > 0;
    for (const Ref<GameObject>& nodeRef : nodes) {
        GameObject* node = nodeRef.get();
        if (node == nullptr) continue;
        const bool active = node->activeInHierarchy();
        for (const Ref<Component>& ref : ComponentsOf(*node)) {
            Component* component = ref.get();
            if (component == nullptr) continue;
            // During a build, first-time components wait with the rest so that Awake sees the
            // finished tree. Duplicates in the queue do no harm, since Wake ignores repeats.
            if (active && inBuild && !component->awoken_) {
                pendingWake_.emplace_back(*component);
            } else if (active) {
                Wake(*component);
            } else {
                Sleep(*component, true);
            }
        }
    }
}

// Handles rather than the object's own list, which callbacks may grow or shrink while the caller
// walks it.
std::vector<Ref<Component>> Engine::ComponentsOf(const GameObject& object) {
    std::vector<Ref<Component>> components;
    components.reserve(object.components_.size());
    for (const auto& component : object.components_)
        components.emplace_back(component.get());
    return components;
}

void Engine::Destroy(GameObject& object, float delay) {
    // Due in scaled time, so a delay stands still while the time scale is 0. Even without delay
    // the object lives until ProcessDestroys runs.
    pendingDestroy_.push_back({Ref<Object>(object), time_.time + delay});
}

void Engine::Destroy(Component& component, float delay) {
    assert(dynamic_cast<Transform*>(&component) == nullptr &&
           "a Transform cannot be destroyed: destroy its game object");
    pendingDestroy_.push_back({Ref<Object>(component), time_.time + delay});
}

void Engine::DontDestroyOnLoad(GameObject& object) {
    // The whole tree moves, because a child stays with its root's scene.
    GameObject* root = &object;
    while (root->parent() != nullptr)
        root = root->parent();
    if (&root->scene() != &scenes_->persistentScene())
        scenes_->persistentScene().Adopt(*root, nullptr);
}

GameObject* Engine::Find(std::string_view name) const {
    for (Scene* scene : scenes_->AllScenes()) {
        if (GameObject* found = scene->Find(name)) return found;
    }
    return nullptr;
}

void Engine::ProcessDestroys() {
    // Destroying may queue more destruction (OnDestroy handlers); those wait for their due time.
    std::vector<PendingDestroy> due;
    // Due entries are moved out first, since callbacks run below may append to the pending list.
    std::erase_if(pendingDestroy_, [&](PendingDestroy& entry) {
        if (!entry.target) return true;
        if (entry.due > time_.time + 1e-9) return false;
        due.push_back(std::move(entry));
        return true;
    });
    for (const PendingDestroy& entry : due) {
        Object* target = entry.target.get();
        // An earlier entry may have freed this one, as when a parent and its child are both due.
        if (target == nullptr) continue;
        if (auto* object = dynamic_cast<GameObject*>(target)) {
            DestroyNow(*object);
        } else if (auto* component = dynamic_cast<Component*>(target)) {
            DestroyComponentNow(*component);
        }
    }
}

void Engine::DestroyNow(GameObject& object) {
    // OnDisable and OnDestroy may add components or children to the dying tree, or move objects
    // into it: each pass ends what the passes before did not know of, until nothing is left.
    for (auto doomed = UndestroyedIn(object); !doomed.empty(); doomed = UndestroyedIn(object)) {
        // Marked before any callback runs, so every callback sees the whole pass dying.
        for (const Ref<Component>& ref : doomed)
            ref->destroyed_ = true;
        // Every OnDisable in the pass comes before the first OnDestroy. Handles are checked again
        // because a callback may free a component.
        for (const Ref<Component>& ref : doomed) {
            if (Component* component = ref.get()) Sleep(*component, true);
        }
        for (const Ref<Component>& ref : doomed) {
            Component* component = ref.get();
            if (component != nullptr && component->awoken_) component->OnDestroy();
        }
    }
    auto owned = object.scene().Detach(object);  // freed here: every Ref to it reads empty
}

std::vector<Ref<Component>> Engine::UndestroyedIn(const GameObject& object) {
    std::vector<Ref<Component>> found;
    object.Walk([&](GameObject& node) {
        for (const auto& component : node.components_) {
            if (!component->destroyed_) found.emplace_back(component.get());
        }
        return true;
    });
    return found;
}

void Engine::EndComponent(Component& component) {
    // Marked first, so that Wake refuses to revive it from within its own callbacks.
    component.destroyed_ = true;
    Sleep(component, true);
    if (component.awoken_) component.OnDestroy();
}

void Engine::DestroyComponentNow(Component& component) {
    EndComponent(component);
    auto& components = component.gameObject().components_;
    // Erased only after the callbacks, which need the component alive and still attached.
    std::erase_if(components, [&](const auto& c) { return c.get() == &component; });
}

void Engine::CompactLive() {
    if (std::find(live_.begin(), live_.end(), nullptr) == live_.end()) return;
    std::erase(live_, nullptr);
    // Slots 0, 1, 2 with 1 empty become 0 and 1, so the last component's stored index must drop
    // from 2 to 1, or Sleep would clear the wrong slot.
    for (size_t i = 0; i < live_.size(); ++i)
        live_[i]->liveIndex_ = i;
}

void Engine::SetApplicationPaused(bool paused) {
    ForEachLive([paused](Component& c) { c.OnApplicationPause(paused); });
}

void Engine::SetApplicationFocused(bool focused) {
    ForEachLive([focused](Component& c) { c.OnApplicationFocus(focused); });
}

void Engine::Quit() {
    if (quitRequested_) return;
    // Set before the callbacks, so a Quit from inside one returns at once. The current frame still
    // finishes; RunFrames and RunFor stop before the next.
    quitRequested_ = true;
    ForEachLive([](Component& c) { c.OnApplicationQuit(); });
}

}  // namespace engine
