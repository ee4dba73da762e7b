#pragma once
// A behaviour attached to a game object. The engine calls, in this order:
//   Awake       once, when the component first exists on an active object (after the whole
//               scene or template it belongs to is built);
//   OnEnable    after Awake, and whenever it becomes enabled on an active object;
//   Start       once, before its first FixedUpdate or Update;
//   FixedUpdate every fixed step, then OnTriggerEnter/Exit and OnCollisionEnter of that step;
//   Update, then LateUpdate, once per frame;
//   OnDisable   when disabled, deactivated or destroyed while enabled;
//   OnDestroy   once, when destroyed (only if it had awoken).
// Destroying an object ends its whole subtree: OnDisable of every component, then OnDestroy of
// every one. Components those callbacks add to the dying tree get the same, in a further
// round, before the tree is freed. A dying object cannot be moved out of the tree.
// OnApplicationPause, OnApplicationFocus and OnApplicationQuit reach every enabled component.
// Routines and delayed calls end when the component is destroyed or its object is deactivated.

#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/time.h"

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Collider;
class Engine;
class GameObject;
class Transform;

class Component : public Object {
  public:
    Component() = default;
    ~Component() override = default;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    Engine& engine() const;
    const Time& time() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();

    void Invoke(std::string name, float delay, std::function<void()> call);
    void InvokeRepeating(std::string name, float delay, float rate, std::function<void()> call);
    void CancelInvoke();
    void CancelInvoke(std::string_view name);
    bool IsInvoking(std::string_view name) const;

    // Handles a named message sent to its object (GameObject::SendMessage).
    void ReceiveMessage(std::string name, std::function<void(const std::any&)> handler);
    bool HandlesMessage(std::string_view name) const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(Collider&) {}
    virtual void OnApplicationPause(bool) {}
    virtual void OnApplicationFocus(bool) {}  // the window gained (true) or lost its focus
    virtual void OnApplicationQuit() {}

  private:
    friend class Engine;
    friend class GameObject;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;  // OnEnable called and OnDisable not yet
    bool destroyed_ = false;
    size_t liveIndex_ = 0;
    std::vector<std::pair<std::string, std::function<void(const std::any&)>>> messages_;
};

}  // namespace engine
